// SPDX-License-Identifier: GPL-3.0-or-later
#include "petfixture.h"

#include <QCoreApplication>
#include <QEvent>

namespace {
// Sets up a pet on a temporary folder: XDG_CONFIG_HOME must point there before the record's
// default path is asked for.
QString settingsFileIn(const QTemporaryDir &dir)
{
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path()));
    return PetRecord::defaultFilePath(QStringLiteral("moxikin2"));
}
} // namespace

PetFixture::PetFixture(const QStringList &record)
    : m_record(settingsFileIn(m_dir))
    , m_pet(m_record, m_clock, m_host)
{
    for (const QString &line : record) {
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        m_record.save(line.left(equals), line.mid(equals + 1));
    }
}

void PetFixture::settle()
{
    // Repeated because a delivered call may post another; deferred deletes are asked for by type,
    // since the general call leaves them queued.
    for (int round = 0; round < 4; ++round) {
        QCoreApplication::sendPostedEvents(nullptr, 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
