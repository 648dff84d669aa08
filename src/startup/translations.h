// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

// The game's catalogue and Qt's own for the first of the player's languages that the game
// speaks, installed for as long as this object lives. English is the source language: a
// player who puts English (or a language without a catalogue) first reads the texts as they
// were written. What the game stores never goes through here.
class Translations
{
public:
    // languages: most wanted first, as QLocale::uiLanguages() gives them ("de-AT", "de").
    explicit Translations(const QStringList &languages);
    ~Translations();
    Translations(const Translations &) = delete;
    Translations &operator=(const Translations &) = delete;

    // The language whose catalogue is in use ("de"), or an empty text for English.
    QString language() const { return m_language; }

    // The languages the game ships a catalogue for, English not among them.
    static QStringList shipped();

private:
    QTranslator m_game;
    QTranslator m_qt;
    QString m_language;
    QLocale m_previousDefault;
    bool m_gameInstalled = false;
    bool m_qtInstalled = false;
};
