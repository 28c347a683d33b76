/*
 * Builds shapes from markup and checks the triangles that come out: their volume, the way they
 * face, their bounds, the errors for bad input and the colours a material gives them. Every test
 * makes its nodes in the running scene and reads the mesh's own data back, so no drawing is
 * needed.
 */
#include <numbers>

#include "engine/assets/Element.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineTest.h"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

class Models : public EngineTest {
protected:
    // Every call makes a new node, so shapes do not mix. Faulty markup comes out of here as an
    // exception, which the test of faults relies on.
    const Geometry& Build(std::string_view shapes) {
        return Make(fmt::format("<node><Mesh>{}</Mesh></node>", shapes))->GetComponent<Mesh>()->GetGeometry();
    }
};

/// Counts a face that looks inward as negative, and is wrong for a solid with a hole.
float GetVolume(const Geometry& geometry) {
    float volume = 0;
    for (const Face& face : geometry.faces) {
        const auto& [a, b, c] = face.corners;
        // Each face spans a tetrahedron with the point (-3, -5, -7). Its volume is height times
        // area over 3, and the cross product is twice the area, hence the 6. For a closed solid
        // the choice of point does not matter. Measured from the origin, a missing face in a plane
        // through the origin would add nothing and go unnoticed.
        volume += glm::dot(a + Vec3(3, 5, 7), face.normal) * glm::length(glm::cross(b - a, c - a)) / 6;
    }
    return volume;
}

TEST_F(Models, SolidsAreClosedFaceOutwardAndStayInTheirBounds) {
    // Volumes worked out by hand. The lathe is a cone, 9 pi times 1 over 3; the extruded U is 9
    // less a notch of 2, times depth 2; the path of 10 with spacing 2 holds 5 unit boxes.
    const std::pair<const char*, float> cases[] = {
        {R"(<box size="2 3 4" rot="10 20 30"/>)", 24},
        {R"(<box size="2 3 4" taper="1 0" pos="5 0 0" mirror="x"/>)", 24},
        {R"(<box size="4" bevel="0.1"/>)", 63.8f},
        {R"(<cylinder radius="2" height="3" sides="64"/>)", 12 * kPi},
        {R"(<lathe profile="0 0, 3 0, 0 1" sides="64"/>)", 3 * kPi},
        {R"(<sphere sides="64" rings="32"/>)", 4 * kPi / 3},
        {R"(<ball detail="2"/>)", 4.05f},
        {R"(<torus radius="3" width="2" sides="64"/>)", 12 * kPi},
        {R"(<star tips="2" radius="3" inner="1" depth="2"/>)", 4},
        {R"(<extrude points="0 0, 0 3, 1 3, 1 1, 2 1, 2 3, 3 3, 3 0" depth="2"/>)", 14},
        {R"(<beam to="0 5 0" width="1 2"/>)", 10},
        {R"(<tube points="0 0, 4 0, 4 4, 0 4" closed="true" width="1"/>)", 16},
        {R"(<along points="0 0, 10 0" spacing="2"><box/></along>)", 5}};
    for (const auto& [shape, volume] : cases) {
        const Geometry& geometry = Build(shape);
        // One percent leaves room for flat sides: 64 of them enclose about 0.16 percent less than
        // a true circle.
        EXPECT_NEAR(GetVolume(geometry), volume, volume / 100) << shape;
        for (const Face& face : geometry.faces) {
            ASSERT_LE(glm::distance(face.corners[0], geometry.bounds.center), geometry.bounds.radius + 1e-4f) << shape;
        }
    }
}

TEST_F(Models, GroundShapesFaceUp) {
    // The two patches list their points in opposite directions, and both must still face up.
    const Geometry& ground = Build(R"(<disc inner="0.5" soft="true"/><disc/><ribbon points="0 0, 5 0, 9 6" smooth="4"/>
                                      <patch points="0 0, 4 0, 2 1, 4 4"/><patch points="0 0, 0 4, 4 4"/>)");
    // Without faces the loop below would pass without checking a thing.
    ASSERT_FALSE(ground.faces.empty());
    for (const Face& face : ground.faces) EXPECT_FLOAT_EQ(face.normal.y, 1);
}

TEST_F(Models, FaultsNameTheirPlace) {
    for (const char* shape : {"<blob/>", R"(<box radius="1"/>)", R"(<cone sides="0"/>)", R"(<tube points="1 1"/>)"}) {
        EXPECT_THAT([&] { Build(shape); }, testing::ThrowsMessage<MarkupError>(testing::HasSubstr(".xml:1"))) << shape;
    }
}

TEST_F(Models, TheMaterialColoursSlotsAndShowsItsTiers) {
    assets.Write("plain.xml", R"(<material><color name="main" value="#FF0000"/>
        <variant offset="0 0.5"><color name="main" value="#00FF00"/></variant></material>)");
    assets.Write("grand.xml", R"(<material tier="4"><color name="main" value="#0000FF" glow="true"/></material>)");
    const Ref<Node> model = Make(R"(<node><MeshRenderer material="plain"/>
        <node><Mesh><box color="@main*0.5"/><group tier="3"><box color="white"/></group></Mesh></node></node>)");
    const auto look = model->GetComponent<MeshRenderer>();
    // Held by reference, so the checks below see each change of material without fetching the inks
    // again.
    const std::vector<Ink>& inks = model->GetComponentInChildren<Mesh>()->GetInks();
    EXPECT_EQ(inks[0].color, (Color{0.5f, 0, 0, 1}));
    // The group asks for tier 3. It stays transparent under the plain material and appears with
    // the grand one, whose tier is 4.
    EXPECT_EQ(inks[1].color.a, 0);

    look->SetTextureOffset({0, 0.5f});
    EXPECT_EQ(inks[0].color, (Color{0, 0.5f, 0, 1}));

    look->SetMaterial(&Resources::Require<Material>("grand"));
    EXPECT_TRUE(inks[0].glows);
    EXPECT_EQ(inks[1].color.a, 1);
}

}  // namespace
