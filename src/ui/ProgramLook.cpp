#include "ProgramLook.h"

#include "WindowLook.h"

#include <QApplication>
#include <QStyleFactory>
#include <QToolTip>

#include <iterator>

namespace zorvik {

namespace {

struct RoleColours {
    QPalette::ColorRole role;
    QRgb enabled; // active and inactive windows alike
    QRgb disabled;
};

// Every role in both states, so that nothing is left for the desktop's palette to fill in. The
// light greys the windows were laid out on, black text on white fields, blue selections.
constexpr RoleColours kRoleColours[] = {
    {QPalette::WindowText, 0xff000000, 0xffbebebe},
    {QPalette::Button, 0xffefefef, 0xffefefef},
    {QPalette::Light, 0xffffffff, 0xffffffff},
    {QPalette::Midlight, 0xffcacaca, 0xffcacaca},
    {QPalette::Dark, 0xff9f9f9f, 0xffbebebe},
    {QPalette::Mid, 0xffb8b8b8, 0xffb8b8b8},
    {QPalette::Text, 0xff000000, 0xffbebebe},
    {QPalette::BrightText, 0xffffffff, 0xffffffff},
    {QPalette::ButtonText, 0xff000000, 0xffbebebe},
    {QPalette::Base, 0xffffffff, 0xffefefef},
    {QPalette::Window, 0xffefefef, 0xffefefef},
    {QPalette::Shadow, 0xff767676, 0xffb1b1b1},
    {QPalette::Highlight, 0xff308cc6, 0xff919191},
    {QPalette::HighlightedText, 0xffffffff, 0xffffffff},
    {QPalette::Link, 0xff0000ff, 0xff0000ff},
    {QPalette::LinkVisited, 0xffff00ff, 0xffff00ff},
    {QPalette::AlternateBase, 0xfff7f7f7, 0xfff7f7f7},
    {QPalette::NoRole, 0xff000000, 0xff000000},
    {QPalette::ToolTipBase, 0xffffffdc, 0xffffffdc},
    {QPalette::ToolTipText, 0xff000000, 0xff000000},
    {QPalette::PlaceholderText, 0x80000000, 0x80000000},
};
static_assert(std::size(kRoleColours) == QPalette::NColorRoles);

QPalette programPalette()
{
    QPalette palette;
    for (const RoleColours& colours : kRoleColours) {
        const QColor enabled = QColor::fromRgba(colours.enabled);
        palette.setColor(QPalette::Active, colours.role, enabled);
        palette.setColor(QPalette::Inactive, colours.role, enabled);
        palette.setColor(QPalette::Disabled, colours.role, QColor::fromRgba(colours.disabled));
    }
    return palette;
}

} // namespace

QStyle* makeProgramStyle()
{
    // Built into Qt: no style plugin is looked for.
    return QStyleFactory::create(QStringLiteral("Fusion"));
}

void declineDesktopLook()
{
    QApplication::setDesktopSettingsAware(false);
}

void applyProgramLook()
{
    // The style first: setting it takes the desktop's palettes for single kinds of widgets
    // afresh, which setting the application's palette then clears.
    QApplication::setStyle(makeProgramStyle());
    const QPalette palette = programPalette();
    QApplication::setPalette(palette);
    QToolTip::setPalette(palette);
    // Menus and message boxes too use the one installed family; no other family is looked up.
    QApplication::setFont(pixelFont(11));
}

} // namespace zorvik
