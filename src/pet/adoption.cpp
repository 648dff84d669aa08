// SPDX-License-Identifier: GPL-3.0-or-later
// The pet's adoption and who it is: what the first-run gate and the adoption pages store, and
// what the windows read of it.
#include "pet/pet.h"

#include "clockwork/clock.h"
#include "pet/needtexts.h"
#include "record/counter.h"
#include "record/petrecord.h"
#include "record/recordkeys.h"

#include <QLocale>

#include <utility>

PetIdentity Pet::identity() const
{
    return {.name = m_record.get(RecordKeys::name),
            .owner = m_record.get(RecordKeys::ownerName),
            .town = m_record.get(RecordKeys::town),
            .animal = m_record.get(RecordKeys::animal),
            .toy = m_record.get(RecordKeys::toy),
            .sex = m_record.get(RecordKeys::sex)};
}

PetStats Pet::statistics() const
{
    return {.install = m_record.get(RecordKeys::install),
            .weight = m_record.counter(RecordKeys::weight)};
}

void Pet::noteFirstRun()
{
    if (m_record.get(RecordKeys::done).isEmpty()) {
        m_record.saveAll({{RecordKeys::done, QStringLiteral("Done")},
                          {RecordKeys::eggCounterAtGate, QStringLiteral("1")}});
    }
}

void Pet::writeStartingRecord()
{
    // Always the same unambiguous form, whatever the player's locale.
    const QDateTime now = m_clock.now().toLocalTime();
    QList<std::pair<QString, QString>> starting{
        {RecordKeys::install, QLocale::c().toString(now, QStringLiteral("yyyy-MM-dd HH:mm:ss"))}};
    for (QLatin1StringView counter : {RecordKeys::unusedCounter, RecordKeys::neglect,
                                      RecordKeys::dirtyPen, RecordKeys::weight, RecordKeys::turn})
        starting.append({counter, counterToText(1)});
    for (const auto &[key, text] : NeedTexts::stored)
        starting.append({key, QString::fromLatin1(text)});
    // One durable write rather than ten: the page shows the sooner, and a start cut short
    // leaves the record with the whole starting set or none of it.
    m_record.saveAll(starting);
    emit statisticsChanged();
}

int16_t Pet::eggCounter() const
{
    return m_record.counter(RecordKeys::eggCounter);
}

int16_t Pet::saveNextEggCounter(int16_t eggCounter)
{
    const int16_t next = addSaturating(eggCounter, 1);
    m_record.saveCounter(RecordKeys::eggCounter, next);
    return next;
}

void Pet::chooseAnimal(const QString &animal)
{
    m_record.save(RecordKeys::animal, animal);
    emit identityChanged();
}

void Pet::chooseToy(const QString &toy)
{
    m_record.save(RecordKeys::toy, toy);
    emit identityChanged();
}

void Pet::chooseSex(const QString &sex)
{
    m_record.save(RecordKeys::sex, sex);
    emit identityChanged();
}

void Pet::adopt(const QString &name, const QString &owner, const QString &town)
{
    // The name first: once it is stored, a start keeps this pet.
    m_record.save(RecordKeys::name, name);
    m_record.save(RecordKeys::ownerName, owner);
    m_record.save(RecordKeys::town, town);
    emit identityChanged();
}
