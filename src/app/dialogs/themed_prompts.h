#pragma once

#include "platform.h"

#include <memory>

namespace corvalen {

// The file flow's questions and confirmations as the program's own themed dialogs.
std::shared_ptr<Prompts> createQtPrompts();

} // namespace corvalen
