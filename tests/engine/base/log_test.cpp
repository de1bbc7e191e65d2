/*
 * Checks that log lines are formatted and recorded in order with their stream, and that tasks
 * posted to the main queue wait until it is drained.
 */
#include "engine/base/log.h"
#include "engine/base/main_queue.h"

#include <gtest/gtest.h>

#include <thread>

using namespace engine;

TEST(Log, FormatsAndRecordsLinesInOrder) {
    setLogEcho(false);
    clearLoggedLines();
    log("Which Level You Selected == %d", 42);
    printOut("Get data: ok");
    const std::string content = "%s%n";
    log("%s", content.c_str()); // content is an argument, never the format
    ASSERT_EQ(loggedLines().size(), 3u);
    EXPECT_EQ(loggedLines()[0].text, "Which Level You Selected == 42");
    EXPECT_EQ(loggedLines()[1].stream, LogStream::Out);
    EXPECT_EQ(loggedLines()[2].text, "%s%n");
    EXPECT_EQ(format("Count_%02d", 7), "Count_07");
    EXPECT_TRUE(logContains("Selected"));
    setLogEcho(true);
}

TEST(MainQueue, TasksPostedFromOtherThreadsRunOnDrain) {
    MainQueue::clear();
    int ran = 0;
    std::thread t([&] { MainQueue::post([&] { ++ran; }); });
    t.join();
    // The join guarantees that the post has finished, so a zero here means the task is waiting
    // rather than late. Drain returns the number it ran.
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(MainQueue::drain(), 1u);
    EXPECT_EQ(ran, 1);
}
