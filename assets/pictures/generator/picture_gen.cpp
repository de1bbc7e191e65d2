// picture_gen OUT_DIR: writes every picture of the table into OUT_DIR.
// Pictures are independent, so they are drawn on a few threads; the files are
// the same whatever the order.

#include "assets/pictures/generator/painter.h"
#include "assets/pictures/generator/picture_recipe.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: picture_gen OUT_DIR\n");
        return 2;
    }
    const std::string dir = std::string(argv[1]) + "/";
    const std::vector<pictures::Recipe>& all = pictures::pictureRecipes();
    std::atomic<size_t> next{0};
    std::atomic<int> failed{0};
    auto work = [&] {
        for (size_t i = next++; i < all.size(); i = next++) {
            if (!pictures::writePicture(all[i], dir + all[i].name)) {
                std::fprintf(stderr, "picture_gen: cannot write %s%s\n", dir.c_str(), all[i].name.c_str());
                ++failed;
            }
        }
    };
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t) pool.emplace_back(work);
    for (std::thread& t : pool) t.join();
    std::printf("picture_gen: %zu pictures into %s\n", all.size(), dir.c_str());
    return failed == 0 ? 0 : 1;
}
