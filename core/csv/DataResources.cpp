/*
 * Registers the embedded resources on the first call only; later calls return at once.
 */
#include "core/csv/DataResources.h"

#include <QtGlobal>

static bool registerOnce()
{
    Q_INIT_RESOURCE(data);
    return true;
}

void registerDataResources()
{
    // C++ initialises a local static once, even with concurrent first calls.
    [[maybe_unused]] static const bool registered = registerOnce();
}
