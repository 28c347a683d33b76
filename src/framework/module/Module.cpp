#include "framework/module/Module.h"

#include <stdexcept>

void Module::Start() {
    listProcessors();
    Init();
}

Ref<Node> Module::CreateProcessorNode(const std::type_info& type) {
    const std::string name = FullTypeName(type);
    if (_dict.contains(type)) throw std::logic_error(name + " is registered twice");
    return Node::Create(name, &GetNode());
}

void Module::Adopt(Processor& processor) {
    processor.RegistModule(this);
    _dict.emplace(typeid(processor), &processor);
}
