#!/usr/bin/env python3
"""Lists string literals in the application's source that look like text for the user but do
not go through tr() or QCoreApplication::translate(). Exits 1 when it finds any.

A literal counts as text when it holds a word of letters and either a space or a capital
letter first ("Save", "Delete backup"). Literals on lines that name objects, properties,
settings keys, style sheets or log messages are not text; the few words that are the same in
every language (product names, file formats, key names) are listed in ALLOWED.

Usage: untranslated-texts.py [source folder ...]   (default: src/app and src/main.cpp)
"""
import pathlib
import re
import sys

TRANSLATED = re.compile(r'\b(tr|translate|QT_TR_NOOP|QT_TRANSLATE_NOOP)\s*\(')
# Lines whose literals are names for the program, not for the user.
NOT_TEXT = re.compile(
    r'setObjectName|objectName|findChild|setProperty|property\(|QSettings|qDebug|qWarning|qInfo|'
    r'qFatal|Q_ASSERT|#include|QStyleFactory|QFont\(|setFamily|QMimeData|mimeData|kRowMime|'
    r'Question\{|\bid\b\s*[=:]|QFile\(|QDir\(|startsWith|endsWith|Latin1String\("[^"]*"\)\s*\)|'
    r'getenv|qEnvironmentVariable|kSansSerifFamilies|kMagic\[|printf|GetProcAddress|\{\{"|\.replace\(|'
    # the contrast tables' pair names (a developer's report), style sheets, class names
    r'\bk(?:Text|Border)\}|pairs\.push_back|std::pair\{|font-size|className')
LITERAL = re.compile(r'"((?:[^"\\]|\\.)*)"')
WORD = re.compile(r'[A-Za-z]{2,}')
# The same in every language.
ALLOWED = {
    'Corvalen', 'Corvalen Recipe Manager', 'Recipe Manager', 'Quintrel', 'Recipes.FA1', 'FA1', 'fa1',
    'JSON', 'CSV', 'json', 'csv', 'Cmd', 'Ctrl', 'Fusion', 'RobotoMono', 'Material Icons', 'All',
    ' Copy',  # the English name suffix, kept when a translation holds what a name cannot
}


def literals(line):
    # Skip comments after code and whole comment lines.
    code = line.split('//', 1)[0] if '"' not in line.split('//', 1)[0][-1:] else line
    return LITERAL.findall(code)


def looks_like_text(text):
    if text in ALLOWED or not WORD.search(text):
        return False
    if text.startswith(('/', ':/', '*.', '<', 'application/', 'http')) or re.match(r'@[a-z]', text):
        return False
    if re.fullmatch(r'[a-z][A-Za-z0-9_.]*', text):  # identifiers, keys, property values
        return False
    if re.fullmatch(r'[A-Z0-9]*_[A-Z0-9_]*|[A-Z][a-z]+(?:[A-Z][a-z0-9]*)+', text):  # constants, CamelCase names
        return False
    return ' ' in text.strip() or bool(re.match(r'\W*[A-Z]', text))


def scan(path):
    found = []
    in_raw = False
    skipping = False  # the statement so far is translated or not text: its next lines too
    for number, line in enumerate(path.read_text(encoding='utf-8').splitlines(), 1):
        line = re.sub(r"'(\\.|[^'\\])'", "' '", line)  # character literals such as '"'
        # Raw strings are style sheets here.
        if 'R"(' in line:
            in_raw = ')"' not in line.split('R"(', 1)[1]
            continue
        if in_raw:
            in_raw = ')"' not in line
            continue
        stripped = line.strip()
        if stripped.startswith(('//', '*', '/*')):
            continue
        if stripped.startswith('"') and skipping:
            continue  # a literal continued from the line before
        skipping = bool(TRANSLATED.search(line) or NOT_TEXT.search(line))
        if skipping:
            continue
        for text in literals(line):
            if looks_like_text(text):
                found.append((number, text))
    return found


def main(argv):
    root = pathlib.Path(__file__).resolve().parent.parent
    targets = [pathlib.Path(a) for a in argv] or [root / 'src' / 'app', root / 'src' / 'main.cpp']
    files = []
    for target in targets:
        files += sorted(p for p in target.rglob('*') if p.suffix in ('.cpp', '.h')) if target.is_dir() else [target]
    count = 0
    for path in files:
        for number, text in scan(path):
            print(f'{path}:{number}: "{text}"')
            count += 1
    if count:
        print(f'{count} text(s) shown to the user without tr()', file=sys.stderr)
    return 1 if count else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
