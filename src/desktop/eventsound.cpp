// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/eventsound.h"

#include "version.h"

#include <QCoreApplication>
#include <QPointer>

#include <canberra.h>

namespace {

EventSound::Outcome outcomeOf(int error)
{
    switch (error) {
    case CA_SUCCESS:
        return EventSound::Outcome::Played;
    case CA_ERROR_DISABLED:
        return EventSound::Outcome::TurnedOff;
    default:
        return EventSound::Outcome::Failed;
    }
}

// Called on one of libcanberra's threads: the answer goes to the main thread, and only to
// an EventSound that still exists there.
void whenFinished(ca_context *, uint32_t, int error, void *userdata)
{
    const std::unique_ptr<QPointer<EventSound>> sound(
        static_cast<QPointer<EventSound> *>(userdata));
    // Replaced or cancelled by the program itself: nothing to tell.
    if (error == CA_ERROR_CANCELED || error == CA_ERROR_DESTROYED)
        return;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [sound = *sound, error] {
            if (sound)
                emit sound->finished(outcomeOf(error));
        },
        Qt::QueuedConnection);
}

} // namespace

EventSound::EventSound(QObject *parent)
    : QObject(parent)
{}

EventSound::~EventSound()
{
    // Ends every sound still playing; their callbacks have run when this returns.
    if (m_context)
        ca_context_destroy(m_context);
}

bool EventSound::open()
{
    if (m_context)
        return true;
    ca_context *context = nullptr;
    int error = ca_context_create(&context);
    if (error == CA_SUCCESS)
        error = ca_context_change_props(context, CA_PROP_APPLICATION_NAME, "Moxikin 2",
                                        CA_PROP_APPLICATION_ID, Desktop::entryId,
                                        CA_PROP_APPLICATION_ICON_NAME, Desktop::entryId, nullptr);
    if (error == CA_SUCCESS)
        error = ca_context_open(context);
    if (error != CA_SUCCESS) {
        m_error = QString::fromUtf8(ca_strerror(error));
        if (context)
            ca_context_destroy(context);
        return false;
    }
    m_context = context;
    return true;
}

int EventSound::playEvent(const char *eventId)
{
    ca_proplist *properties = nullptr;
    if (ca_proplist_create(&properties) != CA_SUCCESS)
        return CA_ERROR_OOM;
    ca_proplist_sets(properties, CA_PROP_EVENT_ID, eventId);
    ca_proplist_sets(properties, CA_PROP_EVENT_DESCRIPTION, "The pet asks for something");
    ca_proplist_sets(properties, CA_PROP_MEDIA_ROLE, "event");
    ca_proplist_sets(properties, CA_PROP_CANBERRA_CACHE_CONTROL, "permanent");
    auto *self = new QPointer<EventSound>(this);
    const int error = ca_context_play_full(m_context, 0, properties, whenFinished, self);
    // Without a start there is no callback to take the pointer back.
    if (error != CA_SUCCESS)
        delete self;
    ca_proplist_destroy(properties);
    return error;
}

EventSound::Outcome EventSound::play()
{
    if (!open())
        return Outcome::Failed;
    int error = playEvent("message-new-instant");
    if (error == CA_ERROR_NOTFOUND)
        error = playEvent("bell");
    if (error == CA_SUCCESS)
        return Outcome::Started;
    m_error = QString::fromUtf8(ca_strerror(error));
    const Outcome outcome = outcomeOf(error);
    // A server that went away is looked for again at the next sound.
    if (outcome == Outcome::Failed) {
        ca_context_destroy(m_context);
        m_context = nullptr;
    }
    return outcome;
}
