/*
 * Initialises both resource collections from global scope, as Q_INIT_RESOURCE requires.
 */
#include "app/ApplicationResources.h"

#include <QtGlobal>

void registerApplicationResources()
{
    Q_INIT_RESOURCE(fonts);
    Q_INIT_RESOURCE(images);
}
