/*
 * Instantiates the component type for the salesman's bubble, whose behaviour is all inherited.
 */
#include "world/interact/salesman/UISalesmanFloatTalk.h"

#include "engine/assets/Fields.h"

template class ComponentType<UISalesmanFloatTalk>;
