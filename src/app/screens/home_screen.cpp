#include "screens/home_screen.h"

#include "theme/corvalen_theme.h"
#include "theme/icons.h"

#include <QLabel>
#include <QVBoxLayout>

namespace corvalen {

HomeScreen::HomeScreen(Platform platform, QWidget* parent)
    : QWidget(parent), m_platform(std::move(platform)) {
    setObjectName(QStringLiteral("canvas"));
    setAttribute(Qt::WA_StyledBackground, true);

    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    auto* glyph = new QLabel(icons::glyph(icons::flame), this);
    glyph->setFont(iconFont(64));
    glyph->setStyleSheet(QStringLiteral("color: %1;").arg(cssColor(palette::accent)));
    glyph->setAlignment(Qt::AlignCenter);
    glyph->setAccessibleName(tr("Corvalen"));
    layout->addWidget(glyph);
    auto* title = new QLabel(tr("RECIPE MANAGER"), this);
    title->setProperty("textStyle", "display");
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);
    layout->addStretch();
}

} // namespace corvalen
