/*
 * Writes small particle descriptions, loads them into particle systems and checks what was read,
 * how many particles live, where they are and what gets drawn. A system takes its settings from
 * the file, setters may change them, and stepping frames in the scene then emits and ages the
 * particles. Time runs at 60 frames a second, so the expected counts follow from rate, life and
 * frames. Several tests share one steady emitter without spread, which keeps those counts exact.
 * The last test, and part of the duration one, read shipped files instead.
 */
#include "engine/render/sprite.h"
#include "engine/visuals/particle_system.h"
#include "visuals_fixture.h"

#include <cmath>
#include <vector>

using namespace engine;

namespace {
// A small description; `extra` goes inside the root dictionary.
std::string description(const std::string& extra) {
    // `extra` is pasted in unescaped, so it must itself be well-formed key and value pairs.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n" + extra + "</dict>\n</plist>\n";
}

// Steady emitter: ten particles a second that live two seconds, no spread.
const char* kSteady = "<key>maxParticles</key><integer>100</integer>"
                      "<key>emissionRate</key><real>10</real>"
                      "<key>life</key><real>2</real>"
                      "<key>speed</key><real>30</real><key>angle</key><real>0</real>"
                      "<key>duration</key><real>-1</real>";

// Compares channel by channel with a small tolerance, because values such as 0.1 have no exact
// binary form and may differ in the last digits after parsing.
bool sameColor(const Color4F& a, const Color4F& b) {
    return std::abs(a.r - b.r) < 1e-5f && std::abs(a.g - b.g) < 1e-5f && std::abs(a.b - b.b) < 1e-5f &&
           std::abs(a.a - b.a) < 1e-5f;
}
} // namespace

// Covers the numbers, arrays, names and text values a file may hold, then unusable values, then
// files that cannot be read.
TEST_F(VisualsTest, ParticleFileFieldsAreRead) {
    // emissionRate is left out on purpose: 120 particles over a life of 1.5 s make the 80 a second
    // expected below. The duration is given as a string to show that text is accepted for a
    // number.
    writeText("full.plist", description(
        "<key>maxParticles</key><integer>120</integer>"
        "<key>life</key><real>1.5</real><key>lifeVariance</key><real>0.25</real>"
        "<key>speed</key><real>200</real><key>speedVariance</key><real>20</real>"
        "<key>angle</key><real>270</real><key>angleVariance</key><real>15</real>"
        "<key>gravity</key><array><real>0</real><real>-98</real></array>"
        "<key>startSize</key><real>30</real><key>startSizeVariance</key><real>4</real>"
        "<key>endSize</key><real>8</real>"
        "<key>startColor</key><array><real>1</real><real>0.5</real><real>0.25</real><real>1</real></array>"
        "<key>startColorVariance</key><array><real>0</real><real>0.1</real><real>0</real><real>0</real></array>"
        "<key>endColor</key><array><real>0</real><real>0</real><real>1</real><real>0</real></array>"
        "<key>duration</key><string>2.5</string>"
        "<key>positionType</key><string>grouped</string>"
        "<key>shape</key><string>star</string>"));
    // Unusable values keep the defaults and are logged.
    writeText("bad.plist", description(
        "<key>life</key><real>-3</real><key>gravity</key><array><real>1</real></array>"
        "<key>positionType</key><string>sideways</string><key>maxParticles</key><integer>99999999</integer>"));

    ParticleSystem* p = ParticleSystem::create("full.plist");
    ASSERT_TRUE(p->isLoaded());
    EXPECT_EQ(p->getFileName(), "full.plist");
    const ParticleConfig& c = p->getConfig();
    EXPECT_EQ(c.maxParticles, 120);
    // No emission rate: as many a second as live at once over one life.
    EXPECT_FLOAT_EQ(p->getEmissionRate(), 80);
    EXPECT_FLOAT_EQ(c.life, 1.5f);
    EXPECT_FLOAT_EQ(c.lifeVariance, 0.25f);
    EXPECT_FLOAT_EQ(c.speed, 200);
    EXPECT_FLOAT_EQ(c.angle, 270);
    EXPECT_EQ(c.gravity, (Vec2{0, -98}));
    EXPECT_FLOAT_EQ(c.startSize, 30);
    EXPECT_FLOAT_EQ(c.endSize, 8);
    EXPECT_TRUE(sameColor(p->getStartColor(), {1, 0.5f, 0.25f, 1}));
    EXPECT_TRUE(sameColor(p->getStartColorVar(), {0, 0.1f, 0, 0}));
    EXPECT_TRUE(sameColor(p->getEndColor(), {0, 0, 1, 0}));
    EXPECT_FLOAT_EQ(p->getDuration(), 2.5f); // text converts by the value rules
    EXPECT_EQ(p->getPositionType(), ParticlePositionType::Grouped);
    EXPECT_EQ(c.shape, ParticleShape::Star);

    ParticleSystem* bad = ParticleSystem::create("bad.plist");
    // Bad values do not make the file fail; the system still loads and can emit.
    ASSERT_TRUE(bad->isLoaded());
    EXPECT_FLOAT_EQ(bad->getConfig().life, ParticleConfig{}.life);
    // A gravity array with one number is dropped as a whole rather than read as an x without a y.
    EXPECT_EQ(bad->getConfig().gravity, Vec2{});
    EXPECT_EQ(bad->getPositionType(), ParticlePositionType::Free);
    // Too large a count is cut to the cap instead of falling back to the default as the other
    // fields do.
    EXPECT_EQ(bad->getTotalParticles(), ParticleConfig::kParticleCap);
    EXPECT_TRUE(logContains("'life'"));

    // Missing and malformed files give systems that never emit.
    writeText("broken.plist", "<plist><dict><key>life");
    // A missing file, one cut off in the middle and an empty name still give an object, so callers
    // can add it to a scene without a null check and must ask isLoaded() to learn of the failure.
    for (const char* name : {"nowhere.plist", "broken.plist", ""}) {
        ParticleSystem* none = ParticleSystem::create(name);
        ASSERT_NE(none, nullptr) << name;
        EXPECT_FALSE(none->isLoaded()) << name;
        scene->addChild(none);
        frames(30);
        EXPECT_EQ(none->getParticleCount(), 0u) << name;
        // Drawing a system without particles has to work as well; there is no result to compare.
        renderer.renderScene();
    }
}

// Follows one system through stops and restarts, checking its state and its call counters after
// each step.
TEST_F(VisualsTest, StopAndResetAreCountedAndTakeEffect) {
    writeText("steady.plist", description(kSteady));
    // The false keeps it from starting by itself, so a whole second in the scene emits nothing.
    ParticleSystem* p = ParticleSystem::create("steady.plist", false);
    scene->addChild(p);
    frames(60);
    EXPECT_FALSE(p->isActive());
    EXPECT_EQ(p->getParticleCount(), 0u) << "created stopped";

    // At 10 a second, 60 frames give 10 particles and 30 give 5. Those of the first run are born
    // from 0.1 to 1.0 s and live 2 s: one second after the stop the oldest, due to end at 2.1 s,
    // is still there, and at 3.0 s the last one has gone. If a reset kept the live ones, the final
    // row would show 10.
    struct Step {
        const char* call; // "reset", "stop" or "" (just wait)
        int frames;
        bool active;
        size_t particles;
    } steps[] = {
        {"reset", 60, true, 10},
        {"stop", 60, false, 10},  // emission ends at once, the born ones live on
        {"", 60, false, 0},       // ...until their life ends
        {"reset", 30, true, 5},
        {"reset", 30, true, 5},   // a reset drops the live ones and starts again
    };
    // These follow the calls made here, so creating the system must not count as a reset or a
    // stop, while resetting one that is already active does count.
    unsigned stops = 0, resets = 0;
    for (const Step& s : steps) {
        if (std::string(s.call) == "reset") {
            p->resetSystem();
            ++resets;
        } else if (std::string(s.call) == "stop") {
            p->stopSystem();
            ++stops;
        }
        frames(s.frames);
        EXPECT_EQ(p->isActive(), s.active) << s.call;
        EXPECT_EQ(p->getParticleCount(), s.particles) << s.call;
        EXPECT_EQ(p->getStopCount(), stops);
        EXPECT_EQ(p->getResetCount(), resets);
    }
}

// Grouped particles follow both the system and its parent, free ones follow neither, and relative
// ones follow the parent but not the system's own move.
TEST_F(VisualsTest, PositionTypeDecidesWhetherParticlesMoveWithTheNode) {
    writeText("steady.plist", description(kSteady));
    struct Case {
        ParticlePositionType type;
        // One of the two is zero in each row, so a shift can be put down to a single cause.
        Vec2 systemMove, parentMove;
        Vec2 expectedShift;
    } cases[] = {
        {ParticlePositionType::Grouped, {100, 50}, {0, 0}, {100, 50}},
        {ParticlePositionType::Grouped, {0, 0}, {-40, 0}, {-40, 0}},
        {ParticlePositionType::Free, {100, 50}, {0, 0}, {0, 0}},
        {ParticlePositionType::Free, {0, 0}, {-40, 0}, {0, 0}},
        {ParticlePositionType::Relative, {100, 50}, {0, 0}, {0, 0}},
        {ParticlePositionType::Relative, {0, 0}, {-40, 0}, {-40, 0}},
    };
    for (const Case& c : cases) {
        Node* holder = Node::create();
        holder->setPosition(200, 200);
        scene->addChild(holder);
        ParticleSystem* p = ParticleSystem::create("steady.plist");
        p->setPositionType(c.type);
        // With the holder at 200, 200 this puts the emitter at 300, 300 in the world.
        p->setPosition(100, 100);
        holder->addChild(p);
        // Half a second at 10 a second, so about five particles are there to compare.
        frames(30);
        p->stopSystem(); // no newcomers: the same particles before and after the move
        const std::vector<Vec2> before = p->particleWorldPositions();
        ASSERT_FALSE(before.empty());
        // Born at the emitter's world point (300, 300), then moving right at 30 a second.
        EXPECT_NEAR(before.front().y, 300, 0.01f);
        // No frame is stepped between the two readings. The particles do not fly on or age, so the
        // difference is the effect of the move alone and index i means the same particle in both
        // lists.
        p->setPosition(p->getPosition() + c.systemMove);
        holder->setPosition(holder->getPosition() + c.parentMove);
        const std::vector<Vec2> after = p->particleWorldPositions();
        ASSERT_EQ(after.size(), before.size());
        for (size_t i = 0; i < before.size(); ++i) {
            EXPECT_NEAR(after[i].x - before[i].x, c.expectedShift.x, 0.01f) << positionTypeName(c.type);
            EXPECT_NEAR(after[i].y - before[i].y, c.expectedShift.y, 0.01f) << positionTypeName(c.type);
        }
        holder->removeFromParent();
    }

    // Moved while emitting: the born ones stay, the next ones come from the new place.
    ParticleSystem* moving = ParticleSystem::create("steady.plist");
    moving->setPosition(100, 100);
    scene->addChild(moving);
    // One particle is born every 6 frames. Seven frames hold the first birth, at the old place,
    // and the 13 reached after the move hold the second, at the new one. The list runs from oldest
    // to newest, so front() has y 100 and back() y 400.
    frames(7);
    moving->setPosition(600, 400);
    frames(6);
    const std::vector<Vec2> born = moving->particleWorldPositions();
    ASSERT_EQ(born.size(), 2u);
    EXPECT_NEAR(born.front().y, 100, 0.01f);
    EXPECT_NEAR(born.back().y, 400, 0.01f);
}

TEST_F(VisualsTest, DurationEndsEmissionUnlessContinuous) {
    // The shipped smoke trail is continuous and keeps the file's duration.
    FileUtils::getInstance().setSearchPaths({});
    ParticleSystem* smoke = ParticleSystem::create("tyrain_smoke_line_trace.plist");
    ASSERT_TRUE(smoke->isLoaded());
    scene->addChild(smoke);
    // Ten seconds, so a duration of -1 taken as a real length would have ended the emission long
    // before.
    frames(600);
    EXPECT_FLOAT_EQ(smoke->getDuration(), -1);
    EXPECT_TRUE(smoke->isContinuous());
    EXPECT_TRUE(smoke->isActive());
    EXPECT_GT(smoke->getParticleCount(), 0u);

    // The durations replace the file's -1 and turn the same system into one that ends.
    for (float d : {0.1f, 0.2f, 0.3f, 0.5f, 1.0f, 1.5f, 2.0f}) {
        ParticleSystem* p = ParticleSystem::create("tyrain_smoke_line_trace.plist");
        p->setDuration(d);
        scene->addChild(p);
        // A duration of 0.1 s is 6 frames: still active after 5, stopped after the sixth. Rounding
        // matters because the float product can land just beside the whole number, and cutting it
        // off could lose a frame.
        const int lastEmittingFrame = static_cast<int>(std::lround(d * 60)) - 1;
        frames(lastEmittingFrame);
        EXPECT_TRUE(p->isActive()) << d;
        frames(1);
        EXPECT_FALSE(p->isActive()) << d;
        // Running out does not use up the setting, which is why resetSystem() can start another
        // run of the same length.
        EXPECT_FLOAT_EQ(p->getDuration(), d);
        p->resetSystem(); // starts a new run of the set duration
        EXPECT_TRUE(p->isActive()) << d;
        p->removeFromParent();
    }
}

// Colours are set before the system enters the scene, so the first particle is already born with
// them.
TEST_F(VisualsTest, ColourSettersShapeTheNextParticles) {
    writeText("steady.plist", description(kSteady));
    ParticleSystem* p = ParticleSystem::create("steady.plist");
    const Color4F start{0.2f, 0.4f, 0.6f, 1}, end{1, 0, 0, 0.5f}, none{0, 0, 0, 0};
    p->setStartColor(start);
    p->setStartColorVar(none);
    p->setEndColor(end);
    p->setEndColorVar(none);
    // 2 becomes 1 and -1 becomes 0, while 0.5 stays.
    p->setEndColorVar({2, -1, 0.5f, 0}); // clamped to 0..1
    EXPECT_TRUE(sameColor(p->getEndColorVar(), {1, 0, 0.5f, 0}));
    // The variance has to be back at zero before a particle is born, or the exact colours checked
    // below would be scattered.
    p->setEndColorVar(none);
    scene->addChild(p);
    // Six frames are 0.1 s, just enough for the first particle at 10 a second.
    frames(6);
    ASSERT_EQ(p->getParticleCount(), 1u);
    const ParticleSystem::Particle& first = p->particles().front();
    // Born at 6/60 s and one frame old: one frame of the two-second way from start to end.
    const float f = 1.0f / 120;
    // Red goes from 0.2 towards 1, so one frame gives 0.2 + 0.8 / 120, about 0.2067. The tolerance
    // of 1e-4 is far smaller than that step, so being one frame off would show.
    EXPECT_NEAR(first.color.r, start.r + (end.r - start.r) * f, 1e-4f);
    EXPECT_NEAR(first.color.g, start.g + (end.g - start.g) * f, 1e-4f);
    EXPECT_NEAR(first.color.a, start.a + (end.a - start.a) * f, 1e-4f);
}

// Draws one still particle, once as the built-in shape and once as a picture, and tells them apart
// by a pixel near the corner.
TEST_F(VisualsTest, ParticlesDrawAsShapesOrThePicture) {
    // A limit of one particle, speed 0 and a long life keep a single particle in place, and equal
    // start and end colours keep it red.
    writeText("dot.plist", description("<key>maxParticles</key><integer>1</integer><key>emissionRate</key><real>60</real>"
                                       "<key>life</key><real>10</real><key>speed</key><real>0</real>"
                                       "<key>startSize</key><real>40</real>"
                                       "<key>startColor</key><array><real>1</real><real>0</real><real>0</real><real>1</real></array>"
                                       "<key>endColor</key><array><real>1</real><real>0</real><real>0</real><real>1</real></array>"));
    // A square picture: the particle is the square, coloured by the particle.
    writeSolid("square.png", 16, 16, 1, 1, 1);
    // The picture is white, so the red that shows comes from the particle's own colour.
    writeText("square.plist", description("<key>maxParticles</key><integer>1</integer><key>emissionRate</key><real>60</real>"
                                          "<key>life</key><real>10</real><key>speed</key><real>0</real>"
                                          "<key>startSize</key><real>40</real><key>texture</key><string>square.png</string>"
                                          "<key>startColor</key><array><real>1</real><real>0</real><real>0</real><real>1</real></array>"
                                          "<key>endColor</key><array><real>1</real><real>0</real><real>0</real><real>1</real></array>"));
    // Inside a sprite, a system at the sprite's centre emits from its world centre.
    writeSolid("card.png", 100, 100, 0, 0, 0);
    struct Case {
        const char* file;
        // At size 40 the dot has radius 20 and the square reaches 20 to each side. The point 17,
        // 17 lies about 24 from the centre: outside the dot, inside the square.
        Color4B centre, corner; // corner: 17 units right and up of the centre
    } cases[] = {{"dot.plist", kRed, kBlack}, {"square.plist", kRed, kRed}};
    for (const Case& c : cases) {
        Sprite* card = Sprite::create("card.png");
        card->setPosition(300, 300);
        scene->addChild(card);
        ParticleSystem* p = ParticleSystem::create(c.file);
        // The middle of the 100 x 100 card, which stands centred at 300, 300, so the particle is
        // expected at that world point.
        p->setPosition(50, 50);
        card->addChild(p);
        frames(2);
        ASSERT_EQ(p->getParticleCount(), 1u) << c.file;
        renderer.renderScene();
        EXPECT_TRUE(near(at(300, 300), c.centre, 8)) << c.file << " " << str(at(300, 300));
        EXPECT_TRUE(near(at(317, 317), c.corner, 8)) << c.file << " " << str(at(317, 317));
        // 30 units out is beyond both shapes but still on the card, whose black matches the
        // expected colour.
        EXPECT_TRUE(near(at(330, 330), kBlack)) << c.file << " " << str(at(330, 330));
        card->removeFromParent();
    }
}

// Loads each listed file as it is shipped and asks that it logs nothing, emits soon and leaves
// something visible.
TEST_F(VisualsTest, EveryShippedParticleFileLoadsAndDraws) {
    // Drops the search paths in use so far, so that the names below are looked up among the
    // shipped files.
    FileUtils::getInstance().setSearchPaths({});
    const char* shipped[] = {
        "fallingstar.plist", "sparkles.plist", "sparkles (1).plist", "toolComplete.plist", "Rain_Particale.plist",
        "Pink_Star_Particle.plist", "SkyParticle.plist", "drier.plist", "bubblesSoap.plist",
        "shower_view1_particle1.plist", "donelittle.plist", "donebig.plist", "particle_blue.plist",
        "fullscreen_star.plist", "Blue_Wire.plist", "tyrain_smoke_line_trace.plist", "star123.plist",
    };
    for (const char* name : shipped) {
        // Cleared per file, so that a line logged for one is not blamed on the next.
        clearLoggedLines();
        ParticleSystem* p = ParticleSystem::create(name);
        ASSERT_TRUE(p->isLoaded()) << name;
        // front() on an empty list would be undefined, but the streamed message is evaluated only
        // when the check fails, and then there is at least one line.
        EXPECT_TRUE(loggedLines().empty()) << name << ": " << loggedLines().front().text;
        EXPECT_GT(p->getTotalParticles(), 0) << name;
        EXPECT_GT(p->getEmissionRate(), 0) << name;
        // The middle of the 1024 x 768 picture, so that particles going in any direction have room
        // to show.
        p->setPosition(512, 384);
        scene->addChild(p);
        frames(12);
        EXPECT_GT(p->getParticleCount(), 0u) << name;
        renderer.renderScene();
        bool drewSomething = false;
        // Looks at every second pixel in both directions, at most 512 x 384 of them, and both
        // loops stop at the first that is not black. The tolerance of 0 lets even a faint particle
        // count.
        for (int y = 0; y < 768 && !drewSomething; y += 2)
            for (int x = 0; x < 1024 && !drewSomething; x += 2) drewSomething = !near(renderer.pixel(x, y), kBlack, 0);
        EXPECT_TRUE(drewSomething) << name;
        // Without the removal, this system's particles would still be drawn and could make the
        // next file pass.
        p->removeFromParent();
    }
    // Checks on a shipped file that a position type other than the default free one is read.
    EXPECT_EQ(ParticleSystem::create("Blue_Wire.plist")->getPositionType(), ParticlePositionType::Grouped);
}
