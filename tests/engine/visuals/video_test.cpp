#include "engine/visuals/video_player.h"
#include "visuals_fixture.h"

using namespace engine;

TEST_F(VisualsTest, VideoPlayerRecordsItsCallsAndDrawsNothing) {
    VideoPlayer::clearRecord();
    VideoPlayer* video = VideoPlayer::create();
    video->setPosition(512, 384);
    video->setAnchorPoint({0.5f, 0.5f});
    video->setContentSize({1024, 768});
    video->setFileName("Varnel Tobble with SFX .m4v");
    video->play();
    scene->addChild(video);
    frames(120);

    EXPECT_STREQ(video->kind(), "VideoPlayer");
    EXPECT_EQ(video->getFileName(), "Varnel Tobble with SFX .m4v");
    EXPECT_TRUE(video->isPlaying()) << "the end of a video is never reported";
    const std::vector<std::string> expected{"setFileName Varnel Tobble with SFX .m4v", "play"};
    EXPECT_EQ(video->calls(), expected);
    EXPECT_EQ(VideoPlayer::recordedCalls(), expected);
    EXPECT_EQ(video->getWorldBoundingBox(), (Rect{0, 0, 1024, 768}));

    renderer.renderScene();
    for (const Vec2 p : {Vec2{10, 10}, Vec2{512, 384}, Vec2{1000, 700}}) EXPECT_TRUE(near(at(p.x, p.y), kBlack));
}
