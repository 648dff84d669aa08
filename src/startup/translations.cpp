// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>

namespace {

const QString catalogueFolder = QStringLiteral(":/i18n");
const QString catalogueName = QStringLiteral("moxikin2");

} // namespace

Translations::Translations(const QStringList &languages)
{
    for (const QString &wanted : languages) {
        const QLocale locale(wanted);
        // "C" and English are the source texts themselves.
        if (locale.language() == QLocale::C || locale.language() == QLocale::English)
            return;
        if (!m_game.load(locale, catalogueName, QStringLiteral("_"), catalogueFolder))
            continue;
        m_language = QLocale::languageToCode(locale.language());
        m_gameInstalled = QCoreApplication::installTranslator(&m_game);
        // Qt's standard buttons and dialogs in the same language; a machine without Qt's
        // catalogues shows them in English, the game's own texts translated all the same.
        if (m_qt.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            m_qtInstalled = QCoreApplication::installTranslator(&m_qt);
        // Numbers in the forms of the language the player reads, where the desktop's own
        // locale speaks another.
        if (QLocale().language() != locale.language())
            QLocale::setDefault(locale);
        return;
    }
}

Translations::~Translations()
{
    QLocale::setDefault(m_previousDefault);
    if (m_qtInstalled)
        QCoreApplication::removeTranslator(&m_qt);
    if (m_gameInstalled)
        QCoreApplication::removeTranslator(&m_game);
}

QStringList Translations::shipped()
{
    QStringList languages;
    const QStringList files =
        QDir(catalogueFolder).entryList({catalogueName + QStringLiteral("_*.qm")});
    for (const QString &file : files)
        languages.append(file.mid(catalogueName.size() + 1).chopped(3));
    return languages;
}
