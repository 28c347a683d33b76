/*
 * Looks the device up in the running application's services.
 */
#include "engine/platform/Device.h"

#include "engine/Application.h"

Device& Device::Current() {
    return *Application::Current().GetServices().device;
}
