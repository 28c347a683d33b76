/*
 * Enters running meshes in the list for their kind and keeps their inks up to date. Each change
 * raises the version counters in RenderList that concern the kind. The kind must not change while
 * a mesh is enabled, as it picks the list that _listIndex refers to.
 */
#include "engine/render/Mesh.h"

#include "engine/assets/Fields.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderList.h"
#include "engine/render/shapes/Shapes.h"

template class ComponentType<Mesh>;

void Mesh::Bind(Fields& fields) {
    const Element& element = fields.GetElement();
    _geometry = element.Shared([&] { return BuildShapes(element); });
    _kind = element.Choose<Kind>(
        "kind",
        {{"moving", Kind::Moving}, {"spinning", Kind::Spinning}, {"still", Kind::Still}, {"scenery", Kind::Scenery}});
    if (element.Has("floor")) _floor = element.Get<float>("floor");
}

void Mesh::OnEnable() {
    _listIndex = GetList().size();
    GetList().push_back(this);
    Repaint();
}

void Mesh::OnDisable() {
    std::vector<Mesh*>& list = GetList();
    // Removes without shifting: of five meshes, taking out number 1 moves number 4 into its place
    // and corrects its index. The last mesh merely replaces itself before the pop.
    list[_listIndex] = list.back();
    list[_listIndex]->_listIndex = _listIndex;
    list.pop_back();
    NoteChange();
}

void Mesh::Repaint() {
    const MeshRenderer* look = GetNode().GetComponentInParent<MeshRenderer>().Get();
    _geometry->MixInks(look, _inks);
    _layer = look ? look->GetLayer() : 0;
    NoteChange();
}

void Mesh::NoteChange() const {
    RenderList& list = RenderList::Current();
    if (_kind == Kind::Scenery) ++list.sceneryVersion;
    // Scenery raises both versions, spinning and still meshes only this one, and moving meshes
    // neither.
    if (_kind != Kind::Moving) ++list.casterVersion;
}

std::vector<Mesh*>& Mesh::GetList() const {
    return _kind == Kind::Scenery ? RenderList::Current().scenery : RenderList::Current().meshes;
}
