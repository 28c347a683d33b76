#pragma once

#include "framework/module/Module.h"
#include "progression/chat/ChatProcessor.h"

/// What the visitors and the loudspeaker say.
class ChatModule : public Module {
protected:
    void listProcessors() override { RegistProcessor<ChatProcessor>(); }
};
