// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/eventsound.h"

#include "version.h"

#include <QCoreApplication>
#include <QPointer>

#include <canberra.h>
#include <dlfcn.h>

namespace {

// libcanberra, opened at the first sound: a start that never plays one spares the dynamic
// linker the library and the five it brings (Vorbis, Ogg, tdb, ltdl), about a quarter of a
// megabyte of memory and a millisecond of every start. Never closed: its threads may still
// call back while the program ends.
struct Canberra {
    decltype(&ca_context_create) contextCreate = nullptr;
    decltype(&ca_context_change_props_full) contextChangeProps = nullptr;
    decltype(&ca_context_open) contextOpen = nullptr;
    decltype(&ca_context_destroy) contextDestroy = nullptr;
    decltype(&ca_context_play_full) contextPlay = nullptr;
    decltype(&ca_proplist_create) proplistCreate = nullptr;
    decltype(&ca_proplist_sets) proplistSets = nullptr;
    decltype(&ca_proplist_destroy) proplistDestroy = nullptr;
    decltype(&ca_strerror) strerror = nullptr;
    QString loadError;

    Canberra()
    {
        void *library = dlopen("libcanberra.so.0", RTLD_LAZY | RTLD_LOCAL);
        if (!library) {
            loadError = QString::fromLocal8Bit(dlerror());
            return;
        }
        const bool all = resolve(library, contextCreate, "ca_context_create") &&
                         resolve(library, contextChangeProps, "ca_context_change_props_full") &&
                         resolve(library, contextOpen, "ca_context_open") &&
                         resolve(library, contextDestroy, "ca_context_destroy") &&
                         resolve(library, contextPlay, "ca_context_play_full") &&
                         resolve(library, proplistCreate, "ca_proplist_create") &&
                         resolve(library, proplistSets, "ca_proplist_sets") &&
                         resolve(library, proplistDestroy, "ca_proplist_destroy") &&
                         resolve(library, strerror, "ca_strerror");
        if (!all)
            loadError = QString::fromLocal8Bit(dlerror());
    }

    bool loaded() const { return loadError.isEmpty(); }

    template <typename Function>
    static bool resolve(void *library, Function &function, const char *name)
    {
        function = reinterpret_cast<Function>(dlsym(library, name));
        return function != nullptr;
    }
};

const Canberra &canberra()
{
    static const Canberra library;
    return library;
}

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
        canberra().contextDestroy(m_context);
}

bool EventSound::open()
{
    if (m_context)
        return true;
    const Canberra &ca = canberra();
    if (!ca.loaded()) {
        m_error = ca.loadError;
        return false;
    }
    ca_context *context = nullptr;
    int error = ca.contextCreate(&context);
    if (error == CA_SUCCESS) {
        ca_proplist *properties = nullptr;
        error = ca.proplistCreate(&properties);
        if (error == CA_SUCCESS) {
            ca.proplistSets(properties, CA_PROP_APPLICATION_NAME, "Moxikin 2");
            ca.proplistSets(properties, CA_PROP_APPLICATION_ID, Desktop::entryId);
            ca.proplistSets(properties, CA_PROP_APPLICATION_ICON_NAME, Desktop::entryId);
            error = ca.contextChangeProps(context, properties);
            ca.proplistDestroy(properties);
        }
    }
    if (error == CA_SUCCESS)
        error = ca.contextOpen(context);
    if (error != CA_SUCCESS) {
        m_error = QString::fromUtf8(ca.strerror(error));
        if (context)
            ca.contextDestroy(context);
        return false;
    }
    m_context = context;
    return true;
}

int EventSound::playEvent(const char *eventId)
{
    const Canberra &ca = canberra();
    ca_proplist *properties = nullptr;
    if (ca.proplistCreate(&properties) != CA_SUCCESS)
        return CA_ERROR_OOM;
    ca.proplistSets(properties, CA_PROP_EVENT_ID, eventId);
    //: Description of the sound of a request, which the desktop may show or speak instead of
    //: playing it.
    ca.proplistSets(properties, CA_PROP_EVENT_DESCRIPTION,
                    tr("The pet asks for something").toUtf8().constData());
    ca.proplistSets(properties, CA_PROP_MEDIA_ROLE, "event");
    ca.proplistSets(properties, CA_PROP_CANBERRA_CACHE_CONTROL, "permanent");
    auto *self = new QPointer<EventSound>(this);
    const int error = ca.contextPlay(m_context, 0, properties, whenFinished, self);
    // Without a start there is no callback to take the pointer back.
    if (error != CA_SUCCESS)
        delete self;
    ca.proplistDestroy(properties);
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
    m_error = QString::fromUtf8(canberra().strerror(error));
    const Outcome outcome = outcomeOf(error);
    // A server that went away is looked for again at the next sound.
    if (outcome == Outcome::Failed) {
        canberra().contextDestroy(m_context);
        m_context = nullptr;
    }
    return outcome;
}
