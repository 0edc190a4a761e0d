#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace corvalen {

struct ThemeColors;

// The application's style sheet as bundled (corvalen.qss): its colours are named by role, as
// @accent, and its text sizes are design pixels.
QString styleSheetSource();
// What each role the sheet may name stands for in `colors`, by name without the at sign.
QHash<QString, QString> styleSheetRoles(const ThemeColors& colors);
// `css` with every @role replaced by its value. A name that is no role stays as written and is
// added to `unknown`.
QString fillStyleSheet(const QString& css, const QHash<QString, QString>& roles,
                       QStringList* unknown = nullptr);
// Every "font-size: Npx" as points of the user's text size (see textPoints()).
QString sizesAsPoints(const QString& css);
// The sheet without comments and without the blanks a reader needs and the parser does not:
// Qt scans the whole sheet into one token list before parsing, and every blank is a token.
QString compactStyleSheet(const QString& css);
// The sheet the application sets, for `colors` at the current text size.
QString buildStyleSheet(const ThemeColors& colors);

} // namespace corvalen
