/*
 * Turns a template file into copies of a node tree in two stages. The constructor expands the
 * markup once and has Compile make a blueprint tree of it, with poses, layouts and component
 * factories already looked up. Instantiate then lets Build make nodes and components from that
 * tree, binds the components to their elements, and starts them only after all are bound. The
 * blueprints point into _source, so its elements must stay where they are as long as the template
 * lives.
 */
#include "engine/assets/Template.h"

#include "engine/assets/Fields.h"
#include "engine/assets/Markup.h"

namespace {

/// Reads "anchor", "pivot", "size" and "margin". A margin also moves `position`.
Layout ReadLayout(const Element& element, Vec3& position) {
    const auto anchors = element.Choose<Rect>("anchor", {{"center", {{0.5, 0.5}, {0.5, 0.5}}},
                                                         {"top", {{0.5, 1}, {0.5, 1}}},
                                                         {"bottom", {{0.5, 0}, {0.5, 0}}},
                                                         {"left", {{0, 0.5}, {0, 0.5}}},
                                                         {"right", {{1, 0.5}, {1, 0.5}}},
                                                         {"top-left", {{0, 1}, {0, 1}}},
                                                         {"top-right", {{1, 1}, {1, 1}}},
                                                         {"bottom-left", {{0, 0}, {0, 0}}},
                                                         {"bottom-right", {{1, 0}, {1, 0}}},
                                                         {"fill", {{0, 0}, {1, 1}}},
                                                         {"fill-x", {{0, 0.5}, {1, 0.5}}},
                                                         {"fill-y", {{0.5, 0}, {0.5, 1}}},
                                                         {"fill-top", {{0, 1}, {1, 1}}},
                                                         {"fill-bottom", {{0, 0}, {1, 0}}},
                                                         {"fill-left", {{0, 0}, {0, 1}}},
                                                         {"fill-right", {{1, 0}, {1, 1}}}});
    // Without a "pivot" the centre of the anchors serves, so "top-left" pivots on its own corner
    // (0, 1).
    Layout layout{anchors.min, anchors.max, element.Get("pivot", anchors.Center()), element.Get("size", Vec2(0))};
    if (Vec4 margin; element.Read("margin", margin)) {
        // Along a stretched axis the margins alone give the size.
        const Vec2 stretched = anchors.Size();
        // The margin runs left, top, right, bottom, so x and w are the low sides and z and y the
        // high ones. For "fill" with margin "10 20 30 40", low is (10, 40) and high is (30, 20):
        // sizeDelta becomes (-40, -60), and with the pivot at 0.5 the position moves by (-10, 10).
        const Vec2 low(margin.x, margin.w);
        const Vec2 high(margin.z, margin.y);
        layout.sizeDelta = glm::mix(layout.sizeDelta, -low - high, stretched);
        // An axis that is not stretched keeps its size and only shifts: "top-left" with margin "10
        // 20 30 40" moves by (10, -20).
        position += Vec3(glm::mix(low, -high, layout.pivot), 0);
    }
    return layout;
}

}  // namespace

Template::Template(const ResourceFile& file) : _source(Markup(file).Expand()) {
    if (_source.tag != "template" || _source.children.size() != 1 || _source.children[0].tag != "node") {
        _source.Fail("is not a <template> that holds one <node>");
    }
    _root = Compile(_source.children[0]);
    if (_root.name.empty()) _root.name = file.location.stem();
}

Template::Blueprint Template::Compile(const Element& element) {
    Blueprint blueprint{element.Get<std::string>("name", ""), element.Get("active", true), element.GetPose()};
    blueprint.layout = ReadLayout(element, blueprint.pose.position);
    for (const Element& child : element.children) {
        if (child.tag == "node") {
            blueprint.children.push_back(Compile(child));
        } else if (const ComponentRegistry::Factory factory = ComponentRegistry::Find(child.tag)) {
            blueprint.components.emplace_back(factory, &child);
        } else {
            child.Fail("unknown component");
        }
    }
    return blueprint;
}

Ref<Node> Template::Instantiate(Ref<Node> parent) const {
    Made made;
    Ref<Node> root = Build(_root, std::move(parent), made);
    try {
        for (const auto& [component, element] : made) {
            element->Read("enabled", component->_enabled);
            Fields fields(*element, component->GetNode());
            element->Locate([&fields, bound = component] { bound->Bind(fields); });
        }
        // Compile and the Bind calls must have read their attributes by now, or good ones would be
        // refused. One success is enough for the template; after a failure the next call checks
        // again.
        if (!_checked) _source.RejectUnreadAttributes();
        _checked = true;
    } catch (...) {
        root->Detach();
        throw;
    }
    for (const auto& each : made) each.first->Create();
    for (const auto& each : made) each.first->RefreshRunning();
    return root;
}

// Lists a node's components before those of its children, wherever they stand in the markup, and
// Instantiate binds and creates them in this order.
Ref<Node> Template::Build(const Blueprint& blueprint, Ref<Node> parent, Made& made) {
    Ref<Node> node = Node::Create(blueprint.name, std::move(parent));
    node->SetPose(blueprint.pose);
    node->SetLayout(blueprint.layout);
    node->SetActive(blueprint.active);
    for (const auto& [factory, element] : blueprint.components) made.emplace_back(&node->Attach(factory()), element);
    for (const Blueprint& child : blueprint.children) Build(child, node, made);
    return node;
}

void Template::FailLacking(Node& root, const std::type_info& type) const {
    // Comes first because Fail throws, and the new tree already stands under its parent.
    root.Destroy();
    _source.Fail("its root has no " + ShortTypeName(type));
}
