/*
 * Makes writes to chosen paths fail on purpose at opening, writing or committing. A
 * ScopedWriteFault installs its fault as the live one, and forPath hands out a FaultyWriteDevice
 * while the path ends with that fault's suffix. The device passes calls on to the QSaveFile until
 * the chosen stage, and its failures show up in the scope's hits.
 */
#include "services/write_faults.h"

#include <QSaveFile>
#include <mutex>
#include <system_error>

namespace corvalen {

// Shared by the scope and its devices, so a device can still count a hit after the scope has
// ended.
struct ScopedWriteFault::State {
    WriteFault fault;
    int hits = 0;
};

namespace {

std::mutex& faultMutex() {
    static std::mutex mutex;
    return mutex;
}

// The live fault; guarded by faultMutex().
std::shared_ptr<ScopedWriteFault::State>& liveFault() {
    static std::shared_ptr<ScopedWriteFault::State> state;
    return state;
}

} // namespace

ScopedWriteFault::ScopedWriteFault(WriteFault fault)
    : m_state(std::make_shared<State>(State{std::move(fault), 0})) {
    const std::lock_guard lock(faultMutex());
    m_previous = std::exchange(liveFault(), m_state);
}

ScopedWriteFault::~ScopedWriteFault() {
    const std::lock_guard lock(faultMutex());
    // Restores the fault that was live before, so nested scopes must end in reverse order of their
    // creation.
    liveFault() = m_previous;
}

int ScopedWriteFault::hits() const {
    const std::lock_guard lock(faultMutex());
    return m_state->hits;
}

std::unique_ptr<FaultyWriteDevice> FaultyWriteDevice::forPath(QSaveFile& file, const QString& path) {
    std::shared_ptr<ScopedWriteFault::State> state;
    WriteFault fault;
    {
        const std::lock_guard lock(faultMutex());
        state = liveFault();
        if (!state || !path.endsWith(state->fault.pathSuffix)) {
            return nullptr;
        }
        // Copied under the lock, so the device later reads its own fault without locking.
        fault = state->fault;
    }
    return std::unique_ptr<FaultyWriteDevice>(
        new FaultyWriteDevice(file, std::move(fault), std::move(state)));
}

FaultyWriteDevice::FaultyWriteDevice(QSaveFile& file, WriteFault fault,
                                     std::shared_ptr<ScopedWriteFault::State> state)
    : m_file(file), m_fault(std::move(fault)), m_state(std::move(state)) {}

// Counts injected failures only; errors of the real file do not come through here.
void FaultyWriteDevice::fail() {
    setErrorString(QString::fromStdString(std::generic_category().message(m_fault.error)));
    const std::lock_guard lock(faultMutex());
    ++m_state->hits;
}

bool FaultyWriteDevice::open(OpenMode mode) {
    if (m_fault.stage == WriteFault::Stage::open) {
        fail();
        return false;
    }
    if (!m_file.open(mode)) {
        setErrorString(m_file.errorString());
        return false;
    }
    // Marks this device itself as open; without it QIODevice would refuse writes before they reach
    // writeData.
    return QIODevice::open(mode);
}

qint64 FaultyWriteDevice::writeData(const char* data, qint64 length) {
    qint64 allowed = length;
    if (m_fault.stage == WriteFault::Stage::write) {
        if (m_accepted >= m_fault.afterBytes) {
            fail();
            return -1;
        }
        // With afterBytes at 100, two writes of 60 bytes accept 60 and then 40, and the next one
        // fails.
        allowed = std::min(length, m_fault.afterBytes - m_accepted);
    }
    // What is accepted really goes into the temporary file.
    const qint64 written = m_file.write(data, allowed);
    if (written < 0) {
        setErrorString(m_file.errorString());
        return -1;
    }
    m_accepted += written;
    return written;
}

bool FaultyWriteDevice::commit() {
    if (m_fault.stage == WriteFault::Stage::commit) {
        // After this, a commit of the QSaveFile discards the temporary file instead of replacing
        // the target.
        m_file.cancelWriting();
        fail();
        return false;
    }
    if (!m_file.commit()) {
        setErrorString(m_file.errorString());
        return false;
    }
    return true;
}

} // namespace corvalen
