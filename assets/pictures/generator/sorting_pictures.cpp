// The train, boat and sorting games' pictures: the scenery of the snail train
// and the boat, the train under the water, and the things the match-the-hint
// content names. A thing's picture ("HF_<Name>.png", 130 x 200, the box its
// hint and options are fitted from, taller than wide as goods on a shelf) is a badge with its name, coloured by
// its name, so the list stays data; the light things are near white so that the
// colour keys' tints show; shapes are drawn as the shape.

#include "assets/pictures/generator/paint_tools.h"
#include "assets/pictures/generator/picture_recipe.h"
#include "assets/pictures/generator/table_kit.h"

#include <array>
#include <cstdio>
#include <string>

namespace pictures {
namespace {

constexpr int kThing = 200;
// Things stand on the supermarket's shelves as goods: fitted to the depth boxes of 140, 100 and 75 at the
// slots (85, 166, 227 across a shelf), goods 0.65 as wide as high stand side by side instead of hiding
// the row behind them.
constexpr int kGoodsWidth = 130;

constexpr std::array<Rgb, 8> kColours = {{{0.9, 0.3, 0.3},
                                           {0.98, 0.62, 0.2},
                                           {0.85, 0.7, 0.1},
                                           {0.35, 0.7, 0.3},
                                           {0.3, 0.55, 0.9},
                                           {0.6, 0.4, 0.85},
                                           {0.92, 0.45, 0.7},
                                           {0.55, 0.38, 0.25}}};

// "HF_<name>.png", blanks as underscores.
constexpr const char* kThings[] = {
    "Aeroplane",
    "Ant",
    "Apple",
    "Auto Rickshaw",
    "Bag",
    "Ball",
    "Banana",
    "Bat",
    "Bee",
    "Bicycle",
    "Bitter Gourd",
    "Boat",
    "Book",
    "Bowl",
    "Box",
    "Brinjal",
    "Bus",
    "Butterfly",
    "Cabbage",
    "Cap",
    "Car",
    "Carrot",
    "Cat",
    "Cherry",
    "Chick",
    "Cockroach",
    "Coriander",
    "Cow",
    "Crab",
    "Crayon",
    "Crow",
    "Cup",
    "Deer",
    "Dog",
    "Doll",
    "Dragonfly",
    "Drum",
    "Duck",
    "Eagle",
    "Ear",
    "Egg",
    "Elbow",
    "Elephant",
    "Engine",
    "Eraser",
    "Eye",
    "Fan",
    "Feather",
    "Fenugreek",
    "Fig",
    "Fish",
    "Frock",
    "Frog",
    "Garlic",
    "Ginger",
    "Glass",
    "Goat",
    "Goods Train",
    "Grapes",
    "Grasshopper",
    "Hand",
    "Head",
    "Helicopter",
    "Hen",
    "Horse",
    "Hot Air Balloon",
    "Ice Cream",
    "Igloo",
    "Ink",
    "Insect",
    "Iron",
    "Jacket",
    "Jasmine",
    "Jellyfish",
    "Jet",
    "Jug",
    "Kangaroo",
    "Kettle",
    "Key",
    "King",
    "Kite",
    "Kiwi",
    "Knee",
    "Ladybird",
    "Lamp",
    "Leaf",
    "Leg",
    "Lilly",
    "Lion",
    "Litchi",
    "Lotus",
    "Mango",
    "Marigold",
    "Mat",
    "Metro",
    "Mint",
    "Monkey",
    "Moon",
    "Mouth",
    "Nest",
    "Net",
    "Nose",
    "Nut",
    "Octopus",
    "Onion",
    "Orange",
    "Orchid",
    "Owl",
    "Pan",
    "Paper",
    "Parrot",
    "Peach",
    "Peacock",
    "Pear",
    "Peas",
    "Pencil",
    "Pineapple",
    "Plate",
    "Plum",
    "Pomegranate",
    "Potato",
    "Pumpkin",
    "Quail",
    "Queen",
    "Question",
    "Quilt",
    "Rabbit",
    "Rat",
    "Ring",
    "Rocket",
    "Rose",
    "Ruler",
    "Scissors",
    "Scooter",
    "Shark",
    "Ship",
    "Shirt",
    "Shoe",
    "Sock",
    "Socks",
    "Sparrow",
    "Spider",
    "Spoon",
    "Starfish",
    "Strawberry",
    "Submarine",
    "Sunflower",
    "Tap",
    "Teddy",
    "Tent",
    "Tiger",
    "Tomato",
    "Top",
    "Tractor",
    "Train",
    "Tram",
    "Truck",
    "Tulip",
    "Turtle",
    "Umbrella",
    "Unicorn",
    "Uniform",
    "Up",
    "Van",
    "Vase",
    "Violin",
    "Vulture",
    "Watch",
    "WaterMelon",
    "Well",
    "Whale",
    "Window",
    "X-ray",
    "Xerus",
    "Xmas Tree",
    "Xylophone",
    "Yacht",
    "Yak",
    "Yarn",
    "Yoyo",
    "Zebra",
    "Zero",
    "Zip",
    "Zoo",
};
constexpr const char* kLightThings[] = {"Ball", "Balloon", "Bell", "Cap", "Car", "Cup", "Fish", "Flower", "Kite", "Leaf", "Star", "Umbrella"};
// The content's shape names (as the files spell them) and the drawings of the quiz's shape painter.
struct Named {
    const char* file;
    const char* drawing;
};
constexpr Named kShapes[] = {{"Circle", "circle"},       {"Cone", "cone"},         {"Cube", "cube"},
                             {"Cylinder", "cylinder"},   {"Hexagone", "hexagon"},  {"Oval", "oval"},
                             {"Pentagone", "pentagon"},  {"Pyramid", "pyramid"},   {"Rectangle", "rectangle"},
                             {"SemiCirle", "semicircle"}, {"Sphere", "sphere"},    {"Square", "square"},
                             {"Star", "star"},           {"Triangle", "triangle"}};

unsigned hashOf(const std::string& s) {
    unsigned h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

std::string fileOf(const char* prefix, const std::string& name) {
    std::string file = prefix + name + ".png";
    for (char& c : file)
        if (c == ' ') c = '_';
    return file;
}

std::string numbered(const char* pattern, int n) {
    char buf[128];
    std::snprintf(buf, sizeof buf, pattern, n);
    return buf;
}

// The steam train of the train sorting games, sized where the games place the
// pieces: a carriage holds its picture at (102, 87) and its caption at (102, 170),
// its wheels at (50, 0) and (150, 0); the driving wheel's pin is at (69, 97) and
// the rear wheel's at (25, 40); an object's button holds it at (89, 88).
void steamTrainPictures(std::vector<Recipe>& all) {
    const Rgb iron{0.25, 0.25, 0.3}, brass{0.95, 0.75, 0.25};
    all.push_back({.name = "TS_bg.png", .kind = Kind::Background, .width = 1024, .height = 768,
                   .fill = {0.6, 0.85, 0.98}, .accent = {0.45, 0.75, 0.35}, .motif = Motif::Meadow});
    all.push_back({.name = "Cloud_TRainbackground.jpg", .kind = Kind::Background, .width = 1024, .height = 768,
                   .fill = {0.55, 0.8, 0.98}, .accent = {0.86, 0.95, 1.0}, .motif = Motif::SunnySky});
    all.push_back({.name = "TS_paato.png", .kind = Kind::Panel, .width = 1024, .height = 36,
                   .fill = {0.5, 0.4, 0.32}, .accent = {0.35, 0.35, 0.38}});
    // The boiler fills the lower part and leaves the cab open at the right, where
    // the mascot rides; the chimney stands under the smoke.
    all.push_back({.name = "TS_Engine.png", .kind = Kind::Panel, .width = 300, .height = 230,
                   .fill = {0.85, 0.2, 0.2}, .accent = iron, .card = {10, 120, 285, 105},
                   .wells = {{55, 50, 34, 70}}, .holes = {{178, 60, 84, 140}}});
    all.push_back({.name = "TS_Engine_Wheel2.png", .kind = Kind::Badge, .width = 60, .height = 60, .fill = iron,
                   .accent = brass});
    all.push_back({.name = "TS_Engine_Wheel1.png", .kind = Kind::Badge, .width = 120, .height = 120, .fill = iron,
                   .accent = brass});
    all.push_back({.name = "TS_wheel__Part2.png", .kind = Kind::Pill, .width = 80, .height = 10, .fill = brass});
    all.push_back({.name = "WhiteDot.png", .kind = Kind::Dot, .width = 20, .height = 20, .fill = {1, 1, 1}});
    all.push_back({.name = "railwayWheelPlate.png", .kind = Kind::Pill, .width = 14, .height = 50,
                   .fill = {0.75, 0.75, 0.8}});
    const Rgb bodies[] = {{0.2, 0.5, 0.85}, {0.3, 0.7, 0.35}, {0.95, 0.6, 0.2}};
    for (int n = 1; n <= 3; ++n)
        all.push_back({.name = numbered("TS_bogi_%d.png", n), .kind = Kind::Panel, .width = 205, .height = 200,
                       .fill = bodies[n - 1], .accent = iron, .card = {6, 14, 193, 180},
                       .wells = {{32, 30, 140, 110}}});
    all.push_back({.name = "TS__wheel.png", .kind = Kind::Badge, .width = 46, .height = 46, .fill = iron,
                   .accent = brass});
    // The drop area: a see-through picture the size of a carriage's opening.
    all.push_back({.name = "CompartmentHIdden.png", .kind = Kind::Veil, .width = 150, .height = 120,
                   .fill = {1, 1, 1, 0.02}});
    all.push_back({.name = "TS_Button.png", .kind = Kind::Panel, .width = 178, .height = 176,
                   .fill = {0.98, 0.9, 0.55}, .accent = {0.85, 0.55, 0.15}});
    // 158 wide: the cloud train's places at x 70 and 947 (at 0.9) and the cloud
    // game's at 90 and 938 (at 1.05) keep it inside the screen.
    all.push_back({.name = "Cloude_object.png", .kind = Kind::Riverside, .width = 158, .height = 110,
                   .fill = {1, 1, 1, 0.97}, .accent = {1, 1, 1, 1}, .motif = Motif::Cloud});
}

// The supermarket: the aisles' scenery, the basket with its sign, the two
// see-through drop zones (their size is the judged area) and the coloured goods
// of the colour keys ("SM_<Colour>_<Thing>.png", each a badge of its colour).
void supermarketPictures(std::vector<Recipe>& all) {
    const Rgb wood{0.72, 0.5, 0.3}, darkWood{0.5, 0.33, 0.18};
    all.push_back({.name = "SuperMarket_bg.png", .kind = Kind::Background, .width = 1024, .height = 768,
                   .fill = {0.95, 0.9, 0.8}, .accent = {0.8, 0.72, 0.6}});
    all.push_back({.name = "SuperMarket_cupboard_2.png", .kind = Kind::Panel, .width = 220, .height = 360,
                   .fill = {0.85, 0.8, 0.7}, .accent = darkWood,
                   .wells = {{12, 20, 196, 90}, {12, 135, 196, 90}, {12, 250, 196, 90}}});
    all.push_back({.name = "SuperMarket_cupboard_1.png", .kind = Kind::Panel, .width = 340, .height = 370,
                   .fill = {0.85, 0.8, 0.7}, .accent = darkWood,
                   .wells = {{14, 20, 312, 95}, {14, 138, 312, 95}, {14, 256, 312, 95}}});
    // The main cupboards: a back at (115, 345) (mirrored at (910, 345)) and a front at (130, 330) draw one
    // cupboard from x 4 (its rim reaching the screen edge) to 270 and from y 25 to 665, so that the front
    // covers its back exactly; the room left of the edge is see-through, and both boxes end at x 274, short
    // of the instruction line from 277. The wells hold the three rows of goods, whose front items stand at
    // y 505, 320 and 114 on the front's shelf bars.
    all.push_back({.name = "SuperMarket_mainCupboard_back.png", .kind = Kind::Panel, .width = 318, .height = 640,
                   .fill = wood, .accent = darkWood, .card = {48, 0, 266, 636},
                   .wells = {{60, 15, 242, 145}, {60, 180, 242, 165}, {60, 365, 242, 186}}});
    all.push_back({.name = "SuperMarket_mainCupboard_Front.png", .kind = Kind::Panel, .width = 288, .height = 670,
                   .fill = darkWood, .accent = wood, .card = {18, 0, 266, 636},
                   .holes = {{34, 18, 234, 142}, {34, 180, 234, 165}, {34, 365, 234, 186}}});
    // The basket's front and the sign cover the lower part of the basket only, so
    // that the goods dropped into it show above them.
    all.push_back({.name = "SuperMarket_basket_front.png", .kind = Kind::Panel, .width = 440, .height = 200,
                   .fill = {0.85, 0.6, 0.3}, .accent = {0.6, 0.4, 0.18}, .card = {0, 110, 440, 90}});
    all.push_back({.name = "pelko_Marketing_popoup.png", .kind = Kind::Panel, .width = 440, .height = 200,
                   .fill = {1, 0.97, 0.85}, .accent = {0.85, 0.55, 0.2}, .card = {20, 50, 400, 135}});
    all.push_back({.name = "SuperMarket_dummy_basket.png", .kind = Kind::Veil, .width = 210, .height = 150,
                   .fill = {1, 1, 1, 0.02}});
    struct Colour {
        const char* name;
        Rgb fill;
        std::vector<const char*> things;
    };
    const Colour colours[] = {
        {"Red", {0.9, 0.12, 0.12}, {"Apple", "Tomato", "Cherry"}},
        {"Yellow", {0.98, 0.88, 0.1}, {"Banana", "Lemon", "Duck"}},
        {"Blue", {0.15, 0.35, 0.92}, {"Cap", "Ball", "Car"}},
        {"Green", {0.15, 0.75, 0.2}, {"Peas", "Leaf", "Frog"}},
        {"Orange", {1.0, 0.5, 0.0}, {"Carrot", "Orange", "Pumpkin"}},
        {"Purple", {0.5, 0.0, 0.5}, {"Grapes", "Plum", "Brinjal"}},
    };
    for (const Colour& c : colours)
        for (const char* thing : c.things)
            all.push_back({.name = std::string("SM_") + c.name + "_" + thing + ".png", .kind = Kind::Badge,
                           .width = kGoodsWidth, .height = kThing, .fill = c.fill, .accent = {1, 1, 1, 1},
                           .ink = {1, 1, 1, 1}, .text = thing});
}

// The loading yard: the garage, its shutter and doors, the belt and its end
// covers (the back part keeps its blanks, so items behind it show through), the
// four cars with shadow and tyres, the colour splashes the picture games label
// cars with, and the things of the yard's games no other table draws (a badge
// of 400 x 400 with the thing's name, which the games scale down to 0.1 .. 0.6).
void loadingYardPictures(std::vector<Recipe>& all) {
    const Rgb steel{0.55, 0.58, 0.62}, dark{0.25, 0.27, 0.3};
    all.push_back({.name = "corvel_back-ground_1.png", .kind = Kind::Background, .width = 1024, .height = 768,
                   .fill = {0.85, 0.88, 0.92}, .accent = {0.6, 0.62, 0.66}});
    all.push_back({.name = "corvel_shuttal_1.png", .kind = Kind::Panel, .width = 250, .height = 220, .fill = steel,
                   .accent = dark, .wells = {{10, 20, 230, 30}, {10, 70, 230, 30}, {10, 120, 230, 30}, {10, 170, 230, 30}}});
    all.push_back({.name = "corvel_door_1.png", .kind = Kind::Panel, .width = 120, .height = 170,
                   .fill = {0.6, 0.42, 0.25}, .accent = {0.4, 0.26, 0.14}});
    all.push_back({.name = "corvel_door_2.png", .kind = Kind::Panel, .width = 80, .height = 210,
                   .fill = {0.6, 0.42, 0.25}, .accent = {0.4, 0.26, 0.14}});
    all.push_back({.name = "corvel_back_part .png", .kind = Kind::Panel, .width = 130, .height = 140, .fill = steel,
                   .accent = dark, .holes = {{20, 20, 90, 40}}});
    // The belt ends' fronts stand at x 45 and 980: 90 wide keeps both inside the screen.
    all.push_back({.name = "corvel_frant-part.png", .kind = Kind::Panel, .width = 90, .height = 140, .fill = dark,
                   .accent = steel});
    // Stretched by 1.2 at x 453, the belt's base runs across the whole screen.
    all.push_back({.name = "corvel_down-part.png", .kind = Kind::Panel, .width = 952, .height = 40, .fill = dark,
                   .accent = steel});
    all.push_back({.name = "corvel_pato.png", .kind = Kind::Panel, .width = 1024, .height = 50, .fill = {0.3, 0.3, 0.32},
                   .accent = {0.15, 0.15, 0.17}, .wells = {{0, 20, 1024, 10}}});
    const std::pair<const char*, Rgb> carColours[] = {{"corvel_red_car.png", {0.9, 0.2, 0.2}},
                                                      {"corvel_green_car.png", {0.25, 0.7, 0.3}},
                                                      {"corvel_blue_car.png", {0.2, 0.45, 0.9}},
                                                      {"corvel_yellow_car.png", {0.98, 0.82, 0.15}}};
    for (const auto& [name, fill] : carColours)
        all.push_back({.name = name, .kind = Kind::Panel, .width = 300, .height = 230, .fill = fill, .accent = dark,
                       .card = {0, 20, 300, 190}, .wells = {{170, 60, 120, 110}}});
    all.push_back({.name = "corvel_tyre.png", .kind = Kind::Badge, .width = 64, .height = 64, .fill = dark,
                   .accent = steel});
    all.push_back({.name = "corvel_shedow.png", .kind = Kind::Shadow, .width = 300, .height = 40,
                   .fill = {0, 0, 0, 0.3}});
    const Rgb splashes[] = {{0.9, 0.12, 0.12}, {0.15, 0.35, 0.92}, {0.15, 0.75, 0.2},
                            {0.98, 0.88, 0.1}, {0.5, 0.0, 0.5},    {1.0, 0.5, 0.0}};
    for (int n = 1; n <= 6; ++n)
        all.push_back({.name = numbered("Identify_Color_Splesh_%d.png", n), .kind = Kind::Shape, .width = 400,
                       .height = 400, .fill = splashes[n - 1], .shape = Shape::Splash});
    struct Thing {
        const char* file;
        const char* word;
    };
    constexpr Thing kYardThings[] = {
        {"Bag_2.png", "Bag"},
        {"Bag_3.png", "Bag"},
        {"Ball_Purple.png", "Ball"},
        {"BeatRoot.png", "Beetroot"},
        {"BeatRoot_cooked.png", "Cooked Beetroot"},
        {"Bottle_2.png", "Bottle"},
        {"Bottle_3.png", "Bottle"},
        {"Compass_3.png", "Compass"},
        {"Dinosaur.png", "Dinosaur"},
        {"Egg.png", "Egg"},
        {"Grapes.png", "Grapes"},
        {"Green_Gram.png", "Green Gram"},
        {"Lemon.png", "Lemon"},
        {"Leopard .png", "Leopard"},
        {"Papaya.png", "Papaya"},
        {"Pear.png", "Pear"},
        {"Peas1.png", "Cooked Peas"},
        {"PineappleMain.png", "Pineapple"},
        {"Select_Animal_Bear.png", "Bear"},
        {"Strawberry.png", "Strawberry"},
        {"Train_Obj_1.png", "Ice"},
        {"Vast_obj_1.png", "Dry Towel"},
        {"Vast_obj_2.png", "Dry Leaf"},
        {"Vast_obj_3.png", "Dry Cloth"},
        {"bajra.png", "Bajra"},
        {"float_image_1.png", "Leaf"},
        {"float_image_3.png", "Boat"},
        {"hanky_1.png", "Hanky"},
        {"hanky_2.png", "Hanky"},
        {"hanky_3.png", "Hanky"},
        {"happy-apple.png", "Happy"},
        {"kidny_beans.png", "Rajma"},
        {"pichkari.png", "Pichkari"},
        {"rice.png", "Rice"},
        {"rope.png", "Rope"},
        {"sad-apple.png", "Sad"},
        {"sink_image_1.png", "Stone"},
        {"sink_image_3.png", "Coin"},
        {"stone.png", "Stone"},
        {"wet_obj_1.png", "Wet Towel"},
        {"wet_obj_2.png", "Umbrella"},
        {"wet_obj_3.png", "Wet Cloth"},
    };
    for (const Thing& t : kYardThings)
        all.push_back({.name = t.file, .kind = Kind::Badge, .width = 400, .height = 400,
                       .fill = kColours[hashOf(t.file) % kColours.size()], .accent = {1, 1, 1, 1},
                       .ink = {1, 1, 1, 1}, .text = t.word});
}

// The two-children stall on the beach (sky, sea frames, sand, the stall, the
// swaying leaves, the popup the groups show in), concept sorting's children and
// their things, and the two-children games' things no other table draws (a badge
// with the thing's name, sized for the game's scale).
void twoChildrenPictures(std::vector<Recipe>& all) {
    const Rgb sand{0.96, 0.86, 0.6}, wood{0.72, 0.5, 0.3}, leaf{0.3, 0.65, 0.25};
    all.push_back({.name = "corvel_bg_Sky.png", .kind = Kind::Background, .width = 1024, .height = 400,
                   .fill = {0.55, 0.8, 0.98}, .accent = {0.86, 0.95, 1.0}, .motif = Motif::SunnySky});
    for (int n = 1; n <= 3; ++n)
        all.push_back({.name = numbered("background_water_%d.png", n), .kind = Kind::Veil, .width = 1024,
                       .height = 130, .fill = {0.2, 0.5 + 0.04 * n, 0.85, 1}, .frame = n - 1, .frames = 3});
    // The beach reaches down to the screen's bottom edge; its top part stays clear for the sky.
    // Its place x 498 is left of the centre: 1052 wide, it reaches both side edges.
    all.push_back({.name = "corvel_sand-.png", .kind = Kind::Panel, .width = 1052, .height = 722, .fill = sand,
                   .accent = sand, .card = {0, 150, 1052, 572}});
    // The temple stands at x 985, by the right edge.
    all.push_back({.name = "corvel_sand-tempal.png", .kind = Kind::Panel, .width = 80, .height = 170,
                   .fill = {0.95, 0.75, 0.5}, .accent = {0.75, 0.5, 0.3}});
    all.push_back({.name = "corvel_back-home.png", .kind = Kind::Riverside, .width = 190, .height = 170,
                   .fill = {0.85, 0.55, 0.4}, .motif = Motif::RiverHouse});
    // The fish frames "Black_Fish_Ani_0%d.png" are the screens' table's.
    all.push_back({.name = "corvel_shop_stand.png", .kind = Kind::Panel, .width = 780, .height = 90, .fill = wood,
                   .accent = {0.5, 0.33, 0.18}});
    all.push_back({.name = "corvel_shop_table.png", .kind = Kind::Panel, .width = 760, .height = 300,
                   .fill = {0.85, 0.7, 0.5}, .accent = wood});
    // The stall's roof band: plain, since the boy and the girl stand in front of it (their heads at x 350
    // to 460 and 595 to 680) and an empty slot behind a head reads as a place to fill.
    all.push_back({.name = "corvel_shop_up-part.png", .kind = Kind::Panel, .width = 820, .height = 110,
                   .fill = {0.9, 0.3, 0.3}, .accent = {1, 1, 1}});
    all.push_back({.name = "corvel_tree_stick.png", .kind = Kind::Panel, .width = 50, .height = 300,
                   .fill = {0.55, 0.38, 0.22}, .accent = {0.4, 0.26, 0.14}});
    all.push_back({.name = "corvel_leaf_1.png", .kind = Kind::Riverside, .width = 200, .height = 90, .fill = leaf,
                   .motif = Motif::BigLeaf});
    all.push_back({.name = "corvel_leaf_2.png", .kind = Kind::Riverside, .width = 200, .height = 90, .fill = leaf,
                   .motif = Motif::BigLeaf});
    // The popup a group shows in (anchor (0.8, 0.2) on the child's side).
    all.push_back({.name = "corvel_popup.png", .kind = Kind::Panel, .width = 260, .height = 200, .fill = {1, 1, 1},
                   .accent = {0.55, 0.35, 0.75}});

    // Concept sorting: each child's card with a basket on the grass at its right, over the child's 50 x 50
    // drop square and the place a right thing shrinks away at: the boy at (100, 201) has his card on 0..200
    // and his basket on 290..380 x 110..200, the girl at (646, 204) hers on 546..746 and 849..939 x
    // 115..205. The pictures are wider than what they draw, see-through left of it; the boy's eyes, which
    // his blink covers at (99, 294), are in the card's top third.
    all.push_back({.name = "Concept_BG.png", .kind = Kind::Background, .width = 1024, .height = 768,
                   .fill = {0.75, 0.9, 1.0}, .accent = {0.5, 0.78, 0.4}, .motif = Motif::Meadow});
    all.push_back({.name = "Concept_Girl_1.png", .kind = Kind::Card, .width = 608, .height = 380,
                   .fill = {0.95, 0.6, 0.75}, .ink = {1, 1, 1}, .text = "Girl", .card = {204, 0, 200, 380},
                   .wells = {{498, 189, 110, 90}}});
    all.push_back({.name = "Concept_Boy.png", .kind = Kind::Card, .width = 580, .height = 380,
                   .fill = {0.45, 0.65, 0.95}, .ink = {1, 1, 1}, .text = "Boy", .card = {190, 0, 200, 380},
                   .wells = {{470, 191, 110, 90}}});
    all.push_back({.name = "Concept_Girl_2.png", .kind = Kind::Card, .width = 608, .height = 380,
                   .fill = {0.92, 0.55, 0.72}, .ink = {1, 1, 1}, .text = "Girl", .card = {204, 0, 200, 380},
                   .wells = {{498, 189, 110, 90}}});
    all.push_back({.name = "Concept_Boy_Eye.png", .kind = Kind::Pill, .width = 60, .height = 16,
                   .fill = {0.95, 0.75, 0.6}});
    const char* boyThings[] = {"Cap", "Bat", "Car", "Ball", "Tie", "Shoe"};
    const char* girlThings[] = {"Doll", "Bangle", "Frock", "Purse", "Ribbon"};
    for (int n = 1; n <= 6; ++n)
        all.push_back({.name = numbered("Concept_Boy_Obj_%d.png", n), .kind = Kind::Badge, .width = 110,
                       .height = 110, .fill = {0.3, 0.55, 0.9}, .accent = {1, 1, 1}, .text = boyThings[n - 1]});
    // The odd-one-out quiz shows "Concept_Girl_Obj_5.png" too, scaled; its side is this scene's, where the
    // things' boxes are what a touch picks up (a bigger fifth thing covers the first one's home).
    for (int n = 1; n <= 5; ++n)
        all.push_back({.name = numbered("Concept_Girl_Obj_%d.png", n), .kind = Kind::Badge, .width = 110,
                       .height = 110, .fill = {0.92, 0.45, 0.7}, .accent = {1, 1, 1}, .text = girlThings[n - 1]});

    struct Thing {
        const char* file;
        const char* word;
        int side;
    };
    constexpr Thing kTwoChildrenThings[] = {
        {"BoyBody.png", "Boy Body", 200},
        {"BoyLeftHand.png", "Boy Hand", 200},
        {"BoyRightLeg.png", "Boy Leg", 200},
        {"Boy_Panel_Adult.png", "Man", 200},
        {"Boyface.png", "Boy Face", 200},
        {"Boys1.png", "Boy", 400},
        {"Boys3.png", "Boy", 400},
        {"Boys5.png", "Boy", 400},
        {"Boys6.png", "Boy", 400},
        {"Boys8.png", "Boy", 400},
        {"Capsicum.png", "Capsicum", 400},
        {"Chana.png", "Chana", 100},
        {"Cucumber1.png", "Cucumber", 400},
        {"Cucumber2.png", "Cucumber", 400},
        {"FC_Bitter_Taste_coffee_beans.png", "Coffee Beans", 400},
        {"FC_Bitter_Taste_cup_coffee.png", "Coffee", 400},
        {"FC_Girl_up_dress.png", "Dress", 200},
        {"FC_Shape_Cone_4.png", "Ice Cream Cone", 120}, // only among the sweet and salty foods, at 0.6: as large as they
        {"FC_Sour_Taste_lemon_juice.png", "Lemon Juice", 400},
        {"FC_grandfather.png", "Grandfather", 400},
        {"GirlBody.png", "Girl Body", 200},
        {"GirlFace.png", "Girl Face", 200},
        {"GirlHAnd_L.png", "Girl Hand", 200},
        {"GirlLeg_L.png", "Girl Leg", 200},
        {"Girl_Image1.png", "Girl", 200},
        {"Jelly.png", "Jelly", 400},
        {"Onion1.png", "Onion", 400},
        {"Rajma.png", "Rajma", 100},
        {"Sad.png", "Sad", 400},
        {"Salt_bottole.png", "Salt", 400},
        {"Salted Peanut.png", "Salted Peanut", 400},
        {"Train_Obj_3.png", "Tea", 200},
        {"aamali.png", "aamali", 400},
        {"broccoli.png", "broccoli", 400},
        {"green_Pear.png", "green Pear", 400},
        {"grils1.png", "Girl", 400},
        {"grils2.png", "Girl", 400},
        {"grils3.png", "Girl", 400},
        {"grils4.png", "Girl", 400},
        {"jawar.png", "jawar", 400},
        {"karela.png", "karela", 400},
        {"sorting_green_obj_5.png", "Leaf", 400},
        {"spinach.png", "spinach", 400},
        {"tree_obj1_mmftr_pemrod.png", "Bat", 200},
        {"tree_obj3_mmftr_pemrod.png", "Cap", 200},
        {"tree_obj4_mmftr_pemrod.png", "Tie", 200},
        {"tree_obj5_mmftr_pemrod.png", "Bangle", 200},
        {"tree_obj6_mmftr_pemrod.png", "Shoe", 100},
        {"tree_obj7_mmftr_pemrod.png", "Doll", 200},
        {"tree_obj8_mmftr_pemrod.png", "Frock", 100},
        {"tree_obj9_mmftr_pemrod.png", "Purse", 200},
    };
    for (const Thing& t : kTwoChildrenThings)
        all.push_back({.name = t.file, .kind = Kind::Badge, .width = t.side, .height = t.side,
                       .fill = kColours[hashOf(t.file) % kColours.size()], .accent = {1, 1, 1, 1},
                       .ink = {1, 1, 1, 1}, .text = t.word});
}

// Every thing's badge or card shows the thing: a supermarket good in its colour on a light badge, a light
// thing whitened (the colour keys tint it), the rest what its word names; its name goes.
void showThings(std::vector<Recipe>& all) {
    for (Recipe& r : all) {
        if ((r.kind != Kind::Badge && r.kind != Kind::Card) || r.text.empty()) continue;
        if (r.name.starts_with("SM_")) {
            // "SM_Blue_Cap.png": the colour is in the name
            const std::string colourAndThing = r.name.substr(3, r.name.size() - 7);
            r = showing(r, colourAndThing);
            r.fill = shade(r.fill, 1.8);
        } else if (r.name.starts_with("HF_Light_")) {
            r = showing(r);
            if (r.shows == Shows::Thing && r.emoji.find_first_of(" #*&") == std::string::npos) r.emoji += "#white";
        } else if (r.text == "Zero") {
            r = asWords(r);
        } else {
            // "Ball_Purple.png": a colour in the file name is the thing's
            std::string words = r.text;
            for (const char* colour : {"Purple", "Red", "Blue", "Green", "Yellow", "Pink", "Orange_", "Black", "White"})
                if (r.name.find(colour) != std::string::npos) words = std::string(colour) + " " + words;
            r = shown(r, {1, 1, 1, 1}, words);
        }
    }
}

} // namespace

std::vector<Recipe> sortingPictures() {
    std::vector<Recipe> all;
    for (const char* name : kThings) {
        const Rgb fill = kColours[hashOf(name) % kColours.size()];
        all.push_back({.name = fileOf("HF_", name), .kind = Kind::Badge, .width = kGoodsWidth, .height = kThing,
                       .fill = fill, .accent = {1, 1, 1, 1}, .ink = {1, 1, 1, 1}, .text = name});
    }
    for (const char* name : kLightThings)
        all.push_back({.name = fileOf("HF_Light_", name), .kind = Kind::Badge, .width = kGoodsWidth, .height = kThing,
                       .fill = {0.97, 0.97, 0.95}, .accent = {0.75, 0.75, 0.75}, .ink = {0.35, 0.35, 0.35},
                       .text = name});
    for (const Named& shape : kShapes)
        all.push_back({.name = fileOf("HF_Shape_", shape.file), .kind = Kind::Thing, .width = kThing, .height = kThing,
                       .fill = kColours[hashOf(shape.file) % kColours.size()], .accent = {1, 1, 1},
                       .text = std::string("shape ") + shape.drawing});

    // The blank card every hint, option and load starts from, "Apple2.png", is the
    // puzzles' text box (puzzle_pictures.cpp): a text card hides it, a picture replaces it.

    // The snail train: the sea floor, the shells the options lie on, the train's bubbles.
    all.push_back({.name = "Snail_bg.png", .kind = Kind::Background, .width = 1024, .height = 768,
                   .fill = {0.45, 0.78, 0.95}, .accent = {0.15, 0.45, 0.75}, .motif = Motif::Sea});
    all.push_back({.name = "Shipalu.png", .kind = Kind::Shadow, .width = 180, .height = 70,
                   .fill = {0.98, 0.85, 0.7, 0.95}});
    all.push_back({.name = "Snial_buble.png", .kind = Kind::Badge, .width = 150, .height = 150,
                   .fill = {0.8, 0.93, 1.0, 0.45}, .accent = {1, 1, 1, 0.9}});
    all.push_back({.name = "Small_BubblePair.png", .kind = Kind::Badge, .width = 40, .height = 40,
                   .fill = {0.8, 0.93, 1.0, 0.6}, .accent = {1, 1, 1, 0.9}});

    // The boat: sky and sea, a faint water veil in front, the ground, the boat, the hint board.
    all.push_back({.name = "PylkaBoat_bg.png", .kind = Kind::Background, .width = 1024, .height = 768,
                   .fill = {0.7, 0.88, 1.0}, .accent = {0.1, 0.38, 0.7}, .motif = Motif::Sea});
    all.push_back({.name = "PyolkaBoat_bg_Up.png", .kind = Kind::Veil, .width = 1024, .height = 768,
                   .fill = {0.2, 0.5, 0.8, 0.06}});
    all.push_back({.name = "Mitti.png", .kind = Kind::Panel, .width = 1024, .height = 90,
                   .fill = {0.85, 0.72, 0.45}, .accent = {0.7, 0.55, 0.3}});
    // The hull halves stand in the lower part of their pictures, so that the
    // mascot standing at the hull's top edge shows above the front half.
    all.push_back({.name = "Boat_Belowe.png", .kind = Kind::Panel, .width = 320, .height = 200,
                   .fill = {0.55, 0.35, 0.2}, .accent = {0.4, 0.25, 0.12}, .card = {10, 118, 300, 60}});
    all.push_back({.name = "Boat_Front.png", .kind = Kind::Panel, .width = 340, .height = 200,
                   .fill = {0.7, 0.45, 0.25}, .accent = {0.45, 0.28, 0.14}, .card = {0, 130, 340, 66}});
    // The hint board "bg_Number_Panal.png" is the number games' panel (number_pictures.cpp).
    for (int n = 1; n <= 3; ++n) {
        const double a = 0.55 + 0.05 * n;
        all.push_back({.name = numbered("Boat_WaterBehind_%d.png", n), .kind = Kind::Veil, .width = 1024,
                       .height = 40, .fill = {0.2, 0.5, 0.85, a}, .frame = n - 1, .frames = 3});
        all.push_back({.name = numbered("Boat_WaterFront_%d.png", n), .kind = Kind::Veil, .width = 1024,
                       .height = 24, .fill = {0.25, 0.55, 0.9, a + 0.1}, .frame = n - 1, .frames = 3});
    }
    for (int n = 1; n <= 6; ++n)
        all.push_back({.name = numbered("Pylka_ItemWater_%d.png", n), .kind = Kind::Shadow, .width = 80 + 20 * n,
                       .height = 30 + 8 * n, .fill = {0.9, 0.97, 1.0, 1.0 - 0.12 * n}, .frame = n - 1, .frames = 6});
    steamTrainPictures(all);
    supermarketPictures(all);
    loadingYardPictures(all);
    twoChildrenPictures(all);
    showThings(all);
    return all;
}

} // namespace pictures
