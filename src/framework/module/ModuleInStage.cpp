/*
 * Keeps one node across scene changes, under which AddModule gives each module a child node.
 */
#include "framework/module/ModuleInStage.h"

#include "engine/Application.h"

ModuleInStage::ModuleInStage() : _gameObject(Node::Create("ModuleInStage")) {
    _gameObject->KeepAcrossScenes();
}

ModuleInStage& ModuleInStage::Instance() {
    return AppLocal<ModuleInStage>();
}
