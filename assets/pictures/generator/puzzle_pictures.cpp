// The story-frame puzzles' pictures: the jigsaw pictures (all 300 x 216, the size
// the jigsaw content's places are worked out for), the memory cards' faces
// (100 x 100, the box faces are fitted into), card backs and plates, bars and
// backgrounds. The thing's colour comes from its name, so a list stays data.

#include "assets/pictures/generator/paint_tools.h"
#include "assets/pictures/generator/picture_recipe.h"
#include "assets/pictures/generator/table_kit.h"

#include <array>
#include <cstdio>
#include <string>

namespace pictures {
namespace {

constexpr int kJigsawW = 300, kJigsawH = 216;
constexpr int kFace = 100;

constexpr std::array<Rgb, 8> kThings = {{{0.9, 0.3, 0.3},
                                          {0.98, 0.62, 0.2},
                                          {0.95, 0.8, 0.2},
                                          {0.35, 0.7, 0.3},
                                          {0.3, 0.55, 0.9},
                                          {0.6, 0.4, 0.85},
                                          {0.92, 0.45, 0.7},
                                          {0.55, 0.38, 0.25}}};
constexpr std::array<Rgb, 4> kSkies = {{{0.45, 0.7, 0.95}, {0.55, 0.8, 0.75}, {0.95, 0.7, 0.5}, {0.7, 0.6, 0.9}}};
constexpr std::array<Rgb, 3> kGrounds = {{{0.4, 0.72, 0.3}, {0.85, 0.72, 0.45}, {0.3, 0.6, 0.45}}};

struct Named {
    const char* file;
    const char* caption;
};

// The pictures "jigso_data.plist" names.
constexpr Named kJigsawPictures[] = {
    {"jigso_Aeroplane.png", "Aeroplane"},
    {"jigso_Ant.png", "Ant"},
    {"jigso_AutoRicksaw.png", "AutoRicksaw"},
    {"jigso_Banana.png", "Banana"},
    {"jigso_Bear.png", "Bear"},
    {"jigso_Blue_berry.png", "Blue berry"},
    {"jigso_Blue_bird.png", "Blue bird"},
    {"jigso_Blue_fish.png", "Blue fish"},
    {"jigso_Blue_whale.png", "Blue whale"},
    {"jigso_Boat.png", "Boat"},
    {"jigso_bottle_gourd.png", "bottle gourd"},
    {"jigso_Brinjal.png", "Brinjal"},
    {"jigso_Buffalo.png", "Buffalo"},
    {"jigso_Bus.png", "Bus"},
    {"jigso_Butterfly.png", "Butterfly"},
    {"jigso_Cabbage.png", "Cabbage"},
    {"jigso_Car.png", "Car"},
    {"jigso_Car_blue.png", "Car blue"},
    {"jigso_Carrot.png", "Carrot"},
    {"jigso_Cat.png", "Cat"},
    {"jigso_Cauliflower.png", "Cauliflower"},
    {"jigso_Cherry.png", "Cherry"},
    {"jigso_Chiku.png", "Chiku"},
    {"jigso_Circle.png", "Circle"},
    {"jigso_Coconut.png", "Coconut"},
    {"jigso_Cone.png", "Cone"},
    {"jigso_Cow.png", "Cow"},
    {"jigso_Crow.png", "Crow"},
    {"jigso_Cube.png", "Cube"},
    {"jigso_Cucumber.png", "Cucumber"},
    {"jigso_Cycle.png", "Cycle"},
    {"jigso_Cylinder.png", "Cylinder"},
    {"jigso_Drum.png", "Drum"},
    {"jigso_Duck.png", "Duck"},
    {"jigso_EarthWorm.png", "EarthWorm"},
    {"jigso_Fenugreek.png", "Fenugreek"},
    {"jigso_Flute.png", "Flute"},
    {"jigso_ForeHead.png", "ForeHead"},
    {"jigso_Frog.png", "Frog"},
    {"jigso_Front_Back.png", "Front Back"},
    {"jigso_Full_Empty.png", "Full Empty"},
    {"jigso_Game_1.png", "Game 1"},
    {"jigso_Game_2.png", "Game 2"},
    {"jigso_Game_3.png", "Game 3"},
    {"jigso_Game_8.png", "Game 8"},
    {"jigso_Game_11.png", "Game 11"},
    {"jigso_Game_14.png", "Game 14"},
    {"jigso_Game_19.png", "Game 19"},
    {"jigso_Game_21.png", "Game 21"},
    {"jigso_Game_22.png", "Game 22"},
    {"jigso_Game_23.png", "Game 23"},
    {"jigso_Grapes.png", "Grapes"},
    {"jigso_Half_Full.png", "Half Full"},
    {"jigso_Haxagone.png", "Haxagone"},
    {"jigso_Hen.png", "Hen"},
    {"jigso_Hibiscus.png", "Hibiscus"},
    {"jigso_Honey_Bee.png", "Honey Bee"},
    {"jigso_Horse.png", "Horse"},
    {"jigso_In_Out.png", "In Out"},
    {"jigso_Jasmine.png", "Jasmine"},
    {"jigso_Keyboard.png", "Keyboard"},
    {"jigso_Lady_Finger.png", "Lady Finger"},
    {"jigso_Ladybug.png", "Ladybug"},
    {"jigso_leaf.png", "leaf"},
    {"jigso_Lemon.png", "Lemon"},
    {"jigso_Lion.png", "Lion"},
    {"jigso_Long_Short.png", "Long Short"},
    {"jigso_Lotus.png", "Lotus"},
    {"jigso_Marigold.png", "Marigold"},
    {"jigso_mosquito.png", "mosquito"},
    {"jigso_Near_Far.png", "Near Far"},
    {"jigso_Octopus.png", "Octopus"},
    {"jigso_Onion.png", "Onion"},
    {"jigso_Open_Close.png", "Open Close"},
    {"jigso_Ostrich.png", "Ostrich"},
    {"jigso_Oval.png", "Oval"},
    {"jigso_Papaya.png", "Papaya"},
    {"jigso_Peacock.png", "Peacock"},
    {"jigso_Peas.png", "Peas"},
    {"jigso_Pentagon.png", "Pentagon"},
    {"jigso_Pigen.png", "Pigen"},
    {"jigso_Potato.png", "Potato"},
    {"jigso_Purple.png", "Purple"},
    {"jigso_Pyramid.png", "Pyramid"},
    {"jigso_Ractangle.png", "Ractangle"},
    {"jigso_Rainy_pic.png", "Rainy pic"},
    {"jigso_Rose.png", "Rose"},
    {"jigso_Scooter.png", "Scooter"},
    {"jigso_SemiCircle.png", "SemiCircle"},
    {"jigso_Sky.png", "Sky"},
    {"jigso_Snail.png", "Snail"},
    {"jigso_Sphere.png", "Sphere"},
    {"jigso_Spices.png", "Spices"},
    {"jigso_Spinach.png", "Spinach"},
    {"jigso_Square.png", "Square"},
    {"jigso_Star.png", "Star"},
    {"jigso_Strawberry.png", "Strawberry"},
    {"jigso_summer_pic.png", "summer pic"},
    {"jigso_Sun.png", "Sun"},
    {"jigso_Sunflower.png", "Sunflower"},
    {"jigso_Sweater.png", "Sweater"},
    {"jigso_Tabla.png", "Tabla"},
    {"jigso_Tall_Sort.png", "Tall Sort"},
    {"jigso_Taxi.png", "Taxi"},
    {"jigso_Tiger.png", "Tiger"},
    {"jigso_Tomato.png", "Tomato"},
    {"jigso_Train.png", "Train"},
    {"jigso_Triangle.png", "Triangle"},
    {"jigso_Truck.png", "Truck"},
    {"jigso_Van.png", "Van"},
    {"jigso_White.png", "White"},
    {"jigso_winter_Cap.png", "winter Cap"},
    {"jigso_winter_gloves.png", "winter gloves"},
    {"jigso_winter_pic.png", "winter pic"},
};

// The pictures "tijori_JigsawPuzzel.plist" names.
constexpr Named kSafeJigsawPictures[] = {
    {"tijori_jigso_Game_8.png", "Game 8"},
    {"tijori_jigso_Game_9.png", "Game 9"},
    {"tijori_jigso_Game_10.png", "Game 10"},
    {"tijori_jigso_Game_11.png", "Game 11"},
    {"tijori_jigso_Game_12.png", "Game 12"},
    {"tijori_jigso_Game_13.png", "Game 13"},
    {"tijori_jigso_Game_14.png", "Game 14"},
    {"tijori_jigso_Game_15.png", "Game 15"},
    {"tijori_jigso_Game_16.png", "Game 16"},
    {"tijori_jigso_Umbrella.png", "Umbrella"},
    {"tijori_jigso_Lilly.png", "Lilly"},
    {"tijori_jigso_Petal.png", "Petal"},
    {"tijori_jigso_Mint.png", "Mint"},
    {"tijori_jigso_eagle.png", "eagle"},
    {"tijori_jigso_grasshopper.png", "grasshopper"},
    {"tijori_jigso_garlic.png", "garlic"},
};

// The pictures "house_jigso_data.plist" names (240 x 168).
constexpr Named kHouseJigsawPictures[] = {
    {"house_jigso_1.png", "Apple"},
    {"house_jigso_2.png", "Banana"},
    {"house_jigso_3.png", "Cat"},
    {"house_jigso_8.png", "Dog"},
    {"house_jigso_9.png", "Elephant"},
    {"house_jigso_17.png", "Fish"},
    {"house_jigso_18.png", "Grapes"},
    {"house_jigso_19.png", "House"},
    {"house_jigso_20.png", "Ice cream"},
    {"house_jigso_21.png", "Jug"},
    {"house_jigso_22.png", "Kite"},
    {"house_jigso_23.png", "Lion"},
    {"house_jigso_24.png", "Mango"},
    {"house_jigso_25.png", "Nest"},
    {"house_jigso_26.png", "Owl"},
    {"house_jigso_27.png", "Parrot"},
    {"house_jigso_28.png", "Queen"},
    {"house_jigso_29.png", "Rose"},
    {"house_jigso_30.png", "Sun"},
    {"house_jigso_31.png", "Tiger"},
    {"house_jigso_32.png", "Umbrella"},
    {"house_jigso_33.png", "Van"},
    {"house_jigso_34.png", "Watch"},
    {"house_jigso_80.png", "Yak"},
};

// The pictures "road_jigso_data.plist" names.
constexpr Named kRoadJigsawPictures[] = {
    {"road_jigso_Car.png", "Car"},
    {"road_jigso_Bus.png", "Bus"},
    {"road_jigso_Truck.png", "Truck"},
    {"road_jigso_Bicycle.png", "Bicycle"},
    {"road_jigso_Scooter.png", "Scooter"},
    {"road_jigso_Tractor.png", "Tractor"},
    {"road_jigso_Train.png", "Train"},
    {"road_jigso_Auto_Rickshaw.png", "Auto Rickshaw"},
    {"road_jigso_Ambulance.png", "Ambulance"},
    {"road_jigso_Fire_Engine.png", "Fire Engine"},
    {"road_jigso_Police_Car.png", "Police Car"},
    {"road_jigso_Taxi.png", "Taxi"},
    {"road_jigso_Jeep.png", "Jeep"},
    {"road_jigso_Van.png", "Van"},
    {"road_jigso_Traffic_Light.png", "Traffic Light"},
    {"road_jigso_Zebra_Crossing.png", "Zebra Crossing"},
    {"road_jigso_Bridge.png", "Bridge"},
    {"road_jigso_Petrol_Pump.png", "Petrol Pump"},
    {"road_jigso_Road_Roller.png", "Road Roller"},
    {"road_jigso_Crane.png", "Crane"},
    {"road_jigso_School_Bus.png", "School Bus"},
    {"road_jigso_Motorbike.png", "Motorbike"},
    {"road_jigso_Tanker.png", "Tanker"},
    {"road_jigso_Signboard.png", "Signboard"},
    {"road_jigso_Tunnel.png", "Tunnel"},
    {"road_jigso_Helmet.png", "Helmet"},
};

// The pictures "carReparing_Jigshow.plist" names.
constexpr Named kCarJigsawPictures[] = {
    {"car_jigso_BITTER_GOURD.png", "Bitter gourd"},
    {"car_jigso_CAT.png", "Cat"},
    {"car_jigso_CHIKU.png", "Chiku"},
    {"car_jigso_COCONUT.png", "Coconut"},
    {"car_jigso_Game_1.png", "Spanner"},
    {"car_jigso_Game_2.png", "Screwdriver"},
    {"car_jigso_Game_4.png", "Hammer"},
    {"car_jigso_Game_5.png", "Tyre"},
    {"car_jigso_Game_9.png", "Petrol pump"},
    {"car_jigso_Game_10.png", "Garage"},
    {"car_jigso_Game_11.png", "Car wash"},
    {"car_jigso_Game_12.png", "Traffic light"},
    {"car_jigso_Game_13.png", "Helmet"},
    {"car_jigso_Game_14.png", "Seat belt"},
    {"car_jigso_Game_15.png", "Steering"},
    {"car_jigso_Game_16.png", "Headlight"},
    {"car_jigso_Game_17.png", "Battery"},
    {"car_jigso_Game_19.png", "Engine"},
    {"car_jigso_Game_20.png", "Horn"},
    {"car_jigso_Game_21.png", "Mechanic"},
    {"car_jigso_Game_22.png", "Toolbox"},
    {"car_jigso_Game_23.png", "Jack"},
    {"car_jigso_Game_24.png", "Wiper"},
    {"car_jigso_LITCHI.png", "Litchi"},
    {"car_jigso_PAPAYA.png", "Papaya"},
    {"car_jigso_PEACH.png", "Peach"},
    {"car_jigso_WINTER_GLOVES.png", "Winter gloves"},
};

// The picture faces "Flip_The_Cards.plist" names (the hands are drawn apart).
constexpr Named kCardFaces[] = {
    {"FC_Aeroplane.png", "Aeroplane"},
    {"FC_Ambulance.png", "Ambulance"},
    {"FC_Ant.png", "Ant"},
    {"FC_Apple.png", "Apple"},
    {"FC_Auto.png", "Auto"},
    {"FC_Ball.png", "Ball"},
    {"FC_Banana.png", "Banana"},
    {"FC_Beans.png", "Beans"},
    {"FC_Bear.png", "Bear"},
    {"FC_Bee.png", "Bee"},
    {"FC_Bike.png", "Bike"},
    {"FC_Boat.png", "Boat"},
    {"FC_Brain.png", "Brain"},
    {"FC_Brinjal.png", "Brinjal"},
    {"FC_Bus.png", "Bus"},
    {"FC_Butterfly.png", "Butterfly"},
    {"FC_Cabbage.png", "Cabbage"},
    {"FC_Cap.png", "Cap"},
    {"FC_Capsicum.png", "Capsicum"},
    {"FC_Car.png", "Car"},
    {"FC_Carrot.png", "Carrot"},
    {"FC_Cat.png", "Cat"},
    {"FC_Cauliflower.png", "Cauliflower"},
    {"FC_Chiku.png", "Chiku"},
    {"FC_Clock.png", "Clock"},
    {"FC_Cloud.png", "Cloud"},
    {"FC_Cow.png", "Cow"},
    {"FC_Crow.png", "Crow"},
    {"FC_Cucumber.png", "Cucumber"},
    {"FC_Cup.png", "Cup"},
    {"FC_Cycle.png", "Cycle"},
    {"FC_Deer.png", "Deer"},
    {"FC_Doctor.png", "Doctor"},
    {"FC_Dog.png", "Dog"},
    {"FC_Drum.png", "Drum"},
    {"FC_Duck.png", "Duck"},
    {"FC_Eagle.png", "Eagle"},
    {"FC_Ear.png", "Ear"},
    {"FC_Earrings.png", "Earrings"},
    {"FC_Earth.png", "Earth"},
    {"FC_Elephant.png", "Elephant"},
    {"FC_Eye.png", "Eye"},
    {"FC_Fan.png", "Fan"},
    {"FC_Farmer.png", "Farmer"},
    {"FC_Fireman.png", "Fireman"},
    {"FC_Flute.png", "Flute"},
    {"FC_Frog.png", "Frog"},
    {"FC_Full_Glass.png", "Full Glass"},
    {"FC_Full_Moon.png", "Full Moon"},
    {"FC_Giraffe.png", "Giraffe"},
    {"FC_Gloves.png", "Gloves"},
    {"FC_Goat.png", "Goat"},
    {"FC_Grapes.png", "Grapes"},
    {"FC_Guitar.png", "Guitar"},
    {"FC_Gumboots.png", "Gumboots"},
    {"FC_Half_Glass.png", "Half Glass"},
    {"FC_Half_Moon.png", "Half Moon"},
    {"FC_Heart.png", "Heart"},
    {"FC_Heater.png", "Heater"},
    {"FC_Helicopter.png", "Helicopter"},
    {"FC_Hen.png", "Hen"},
    {"FC_Horse.png", "Horse"},
    {"FC_Ice_Cream.png", "Ice Cream"},
    {"FC_In_Box.png", "In Box"},
    {"FC_In_Cage.png", "In Cage"},
    {"FC_Jasmine.png", "Jasmine"},
    {"FC_Jeep.png", "Jeep"},
    {"FC_Jupiter.png", "Jupiter"},
    {"FC_Kite.png", "Kite"},
    {"FC_Ladybug.png", "Ladybug"},
    {"FC_Lion.png", "Lion"},
    {"FC_Long_Pencil.png", "Long Pencil"},
    {"FC_Long_Snake.png", "Long Snake"},
    {"FC_Lotus.png", "Lotus"},
    {"FC_Lungs.png", "Lungs"},
    {"FC_Mango.png", "Mango"},
    {"FC_Marigold.png", "Marigold"},
    {"FC_Mars.png", "Mars"},
    {"FC_Monkey.png", "Monkey"},
    {"FC_Moon.png", "Moon"},
    {"FC_Mosquito.png", "Mosquito"},
    {"FC_Mouth.png", "Mouth"},
    {"FC_Nose.png", "Nose"},
    {"FC_Onion.png", "Onion"},
    {"FC_Orange.png", "Orange"},
    {"FC_Out_Box.png", "Out Box"},
    {"FC_Out_Cage.png", "Out Cage"},
    {"FC_Owl.png", "Owl"},
    {"FC_Papaya.png", "Papaya"},
    {"FC_Parrot.png", "Parrot"},
    {"FC_Peacock.png", "Peacock"},
    {"FC_Peas.png", "Peas"},
    {"FC_Piano.png", "Piano"},
    {"FC_Pigeon.png", "Pigeon"},
    {"FC_Pineapple.png", "Pineapple"},
    {"FC_Policeman.png", "Policeman"},
    {"FC_Postman.png", "Postman"},
    {"FC_Potato.png", "Potato"},
    {"FC_Pumpkin.png", "Pumpkin"},
    {"FC_Radish.png", "Radish"},
    {"FC_Raincoat.png", "Raincoat"},
    {"FC_Rocket.png", "Rocket"},
    {"FC_Rose.png", "Rose"},
    {"FC_Saturn.png", "Saturn"},
    {"FC_Scarf.png", "Scarf"},
    {"FC_Scooter.png", "Scooter"},
    {"FC_Ship.png", "Ship"},
    {"FC_Shoe.png", "Shoe"},
    {"FC_Shoes.png", "Shoes"},
    {"FC_Short_Pencil.png", "Short Pencil"},
    {"FC_Short_Puppy.png", "Short Puppy"},
    {"FC_Short_Snake.png", "Short Snake"},
    {"FC_Short_Tree.png", "Short Tree"},
    {"FC_Socks.png", "Socks"},
    {"FC_Sparrow.png", "Sparrow"},
    {"FC_Spinach.png", "Spinach"},
    {"FC_Stomach.png", "Stomach"},
    {"FC_Sun.png", "Sun"},
    {"FC_Sunflower.png", "Sunflower"},
    {"FC_Sunglasses.png", "Sunglasses"},
    {"FC_Sweater.png", "Sweater"},
    {"FC_Tabla.png", "Tabla"},
    {"FC_Tall_Giraffe.png", "Tall Giraffe"},
    {"FC_Tall_Tree.png", "Tall Tree"},
    {"FC_Taxi.png", "Taxi"},
    {"FC_Teacher.png", "Teacher"},
    {"FC_Tiger.png", "Tiger"},
    {"FC_Tomato.png", "Tomato"},
    {"FC_Tractor.png", "Tractor"},
    {"FC_Train.png", "Train"},
    {"FC_Truck.png", "Truck"},
    {"FC_Umbrella.png", "Umbrella"},
    {"FC_Van.png", "Van"},
    {"FC_Watermelon.png", "Watermelon"},
    {"FC_Woolly_Cap.png", "Woolly Cap"},
    {"FC_Zebra.png", "Zebra"},
};

struct ThingRow {
    const char* file;
    const char* caption;
    Outline outline;
};

// The things of "MatchShedow.plist": every one of a game has an outline of its own.
constexpr ThingRow kShadowThings[] = {
    {"MS_Ball.png", "Ball", Outline::Circle},
    {"MS_Gift.png", "Gift", Outline::Square},
    {"MS_Tent.png", "Tent", Outline::Triangle},
    {"MS_Star.png", "Star", Outline::Star},
    {"MS_Heart.png", "Heart", Outline::Heart},
    {"MS_Kite.png", "Kite", Outline::Diamond},
    {"MS_Moon.png", "Moon", Outline::Moon},
    {"MS_Drop.png", "Drop", Outline::Drop},
    {"MS_Hut.png", "Hut", Outline::House},
    {"MS_Tree.png", "Tree", Outline::Tree},
    {"MS_Fish.png", "Fish", Outline::Fish},
    {"MS_Bell.png", "Bell", Outline::Bell},
    {"MS_Umbrella.png", "Umbrella", Outline::Umbrella},
    {"MS_Cup.png", "Cup", Outline::Cup},
    {"MS_Flower.png", "Flower", Outline::Flower},
};

unsigned hashOf(const std::string& s) {
    unsigned h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

std::string numbered(const char* pattern, int n) {
    char buf[128];
    std::snprintf(buf, sizeof buf, pattern, n);
    return buf;
}

Recipe storyPicture(const Named& p, int w = kJigsawW, int h = kJigsawH) {
    const unsigned hash = hashOf(p.caption);
    return {.name = p.file, .kind = Kind::Story, .width = w, .height = h,
            .fill = kSkies[hash % kSkies.size()], .accent = kGrounds[(hash / 7) % kGrounds.size()],
            .ink = kThings[(hash / 3) % kThings.size()], .text = p.caption};
}

Recipe riverside(const std::string& name, Motif motif, int w, int h, Rgb fill, Rgb accent = {1, 1, 1, 1}) {
    return {.name = name, .kind = Kind::Riverside, .width = w, .height = h, .fill = fill, .accent = accent,
            .motif = motif};
}

// The shadow match's landscape (its birds are the balloon game's), things and the
// text cards' box "Apple2.png".
void riversidePictures(std::vector<Recipe>& all) {
    const Rgb leaf{0.35, 0.68, 0.25}, stone{0.62, 0.6, 0.58}, wood{0.55, 0.36, 0.2};
    all.push_back(riverside("MS_Sand.png", Motif::Sand, 1024, 768, {0.96, 0.86, 0.6}));
    all.push_back(riverside("MS_River.png", Motif::River, 1024, 320, {0.25, 0.55, 0.85}));
    all.push_back(riverside("MS_Sky.png", Motif::SkyBand, 1024, 768, {0.45, 0.72, 0.98}, {0.75, 0.88, 1.0}));
    all.push_back(riverside("MS_Cloude.png", Motif::Cloud, 300, 150, {1, 1, 1, 0.95}));
    all.push_back(riverside("MS_Hill.png", Motif::Bank, 1024, 768, {0.4, 0.72, 0.3}));
    all.push_back(riverside("bunny_hole_bg1_kor_New_Ship.png", Motif::Ship, 400, 300, {0.7, 0.35, 0.2}));
    // The stones stand at the edges (x 42 and 980 behind, 43 and 988 in front): narrow enough to end inside.
    all.push_back(riverside("MS_Stone_Behind_L.png", Motif::Stone, 80, 60, shade(stone, 0.85)));
    all.push_back(riverside("MS_Stone_L.png", Motif::Stone, 72, 50, stone));
    all.push_back(riverside("MS_Strick.png", Motif::Stick, 124, 280, wood));
    for (int k = 1; k <= 8; ++k)
        all.push_back(riverside(numbered("MS_Leaf_0%d.png", k), Motif::StickLeaf, 60, 28, shade(leaf, 0.8 + 0.05 * k)));
    all.push_back(riverside("MS_Leaf.png", Motif::BigLeaf, 200, 150, leaf));
    all.push_back(riverside("MS_House.png", Motif::RiverHouse, 200, 180, {0.98, 0.9, 0.7}, {0.85, 0.3, 0.25}));
    all.push_back(riverside("MS_Panel.png", Motif::BottomPanel, 1024, 134, {0.8, 0.6, 0.38}));
    for (int f = 1; f <= 8; ++f) {
        Recipe picture = riverside(numbered("Color The Pic_Lion_Duck (%d)_torum.png", f), Motif::LionDuck, 160, 140,
                                   {1, 1, 1}, wood);
        picture.frame = f - 1;
        picture.frames = 8;
        all.push_back(picture);
    }
    for (const ThingRow& t : kShadowThings)
        all.push_back({.name = t.file, .kind = Kind::Outlined, .width = 120, .height = 120,
                       .fill = kThings[hashOf(t.caption) % kThings.size()], .text = t.caption, .outline = t.outline});
    all.push_back({.name = "Apple2.png", .kind = Kind::Badge, .width = 120, .height = 120, .fill = {0.9, 0.3, 0.3},
                   .accent = {1, 1, 1, 1}, .ink = {1, 1, 1, 1}, .text = "Apple"});
}

// The safe story: the room, the safe and its padlock, torches, flames, the teaser,
// the light, the diamonds, and the boards, bars and boxes of its puzzles.
void safePictures(std::vector<Recipe>& all) {
    const Rgb steel{0.45, 0.5, 0.58}, gold{0.95, 0.75, 0.25}, wood{0.55, 0.36, 0.2}, cream{1.0, 0.97, 0.88};
    all.push_back({.name = "corvel_tijori_bg.png", .kind = Kind::Background, .width = 1024, .height = 768,
                   .fill = {0.5, 0.36, 0.3}, .accent = {0.78, 0.6, 0.45}, .motif = Motif::Paper});
    all.push_back(riverside("corvel_tijori_close.png", Motif::SafeClosed, 260, 260, steel, gold));
    all.push_back(riverside("corvel_tijori_open.png", Motif::SafeOpen, 260, 260, steel, gold));
    all.push_back({.name = "corvel_tijori_shedoew.png", .kind = Kind::Shadow, .width = 300, .height = 60,
                   .fill = {0, 0, 0, 0.35}});
    all.push_back(riverside("corvel_tijori_lock_close.png", Motif::LockClosed, 70, 90, gold, steel));
    all.push_back(riverside("corvel_tijori_lock_open.png", Motif::LockOpen, 70, 90, gold, steel));
    all.push_back(riverside("corvel_mashal.png", Motif::Torch, 60, 200, wood, {0.4, 0.4, 0.45}));
    for (int f : {1, 2, 4}) {
        Recipe flame = riverside(numbered("mash_anim_%d.png", f), Motif::Flame, 60, 90, {1.0, 0.55, 0.15}, {1.0, 0.9, 0.3});
        flame.frame = f == 4 ? 3 : f - 1;
        all.push_back(flame);
    }
    all.push_back({.name = "bubble_black_screen_pemrod.png", .kind = Kind::Veil, .width = 1024, .height = 768,
                   .fill = {0, 0, 0, 0.6}});
    Recipe teaser = {.name = "corvel_temp_penal.png", .kind = Kind::Panel, .width = 520, .height = 340, .fill = cream,
                     .accent = gold, .text = "Open the safe!"};
    all.push_back(teaser);
    all.push_back({.name = "corvel_light.png", .kind = Kind::Rays, .width = 520, .height = 520, .fill = {1, 0.95, 0.6, 0.7}});
    all.push_back({.name = "corvel_diamond.png", .kind = Kind::Outlined, .width = 60, .height = 60,
                   .fill = {0.45, 0.85, 0.98}, .outline = Outline::Diamond});
    // The safe stretches its board 1.15 wide beside the key bar at 905 / 920; the house's stands left of its bar at 608.
    // 610 high, its card filling the picture: the house pairs' rows at y 98 and 545 (cards up to 100 high) and the
    // road jigsaw's panel pieces at y 130 (108 high) stand inside its rim, about 35 to 626 round its centre at 329.
    all.push_back({.name = "Puzzle_bg.png", .kind = Kind::Panel, .width = 520, .height = 610, .fill = cream, .accent = wood,
                   .card = {4, 4, 512, 599}});
    all.push_back({.name = "Puzzle_Bigbg.png", .kind = Kind::Panel, .width = 860, .height = 560, .fill = cream,
                   .accent = wood});
    all.push_back({.name = "ProgressBar_Key.png", .kind = Kind::Frame, .width = 80, .height = 300, .fill = wood,
                   .accent = cream});
    all.push_back({.name = "Progress_Key.png", .kind = Kind::Panel, .width = 56, .height = 276, .fill = gold,
                   .accent = gold});
    // 176 high: the see-saw's cards at y 88 end on the screen's bottom edge (their 175 faces still fit), and the
    // tens and ones boxes (0.75 high) leave their header tabs standing above them.
    all.push_back({.name = "seaShow_Panel.png", .kind = Kind::Panel, .width = 200, .height = 176, .fill = cream,
                   .accent = {0.3, 0.55, 0.85}});
    all.push_back({.name = "Box_panel.png", .kind = Kind::Panel, .width = 1024, .height = 110, .fill = {0.8, 0.6, 0.38},
                   .accent = wood});
    // The line pairs' dot: its 40 x 40 box and the pointer marker's decide a line's end.
    all.push_back({.name = "Circle_Water Activity_Picture_Main Screen_wam_pemrod.png", .kind = Kind::Dot,
                   .width = 40, .height = 40, .fill = {0.2, 0.45, 0.85}});
    // The other digit cards come with the balloon game's pictures; the tiles are smaller, to fit their strip.
    all.push_back({.name = "Number_0.png", .kind = Kind::Card, .width = 400, .height = 400, .fill = {0.98, 0.8, 0.4},
                   .accent = {0.55, 0.36, 0.2}, .ink = {0.2, 0.15, 0.15}, .text = "0"});
    for (int d = 0; d <= 9; ++d)
        all.push_back({.name = numbered("Tile_Number_%d.png", d), .kind = Kind::Card, .width = 90, .height = 90,
                       .fill = kThings[static_cast<size_t>(d) % kThings.size()], .accent = {0.55, 0.36, 0.2},
                       .ink = {1, 1, 1}, .text = std::to_string(d)});
}

// The house's connect pairs: the pictures its pair table names that no other
// table draws, at a side its item scales show at about 100 to 140 pixels.
struct Sized {
    const char* file;
    const char* caption;
    int side;
};
constexpr Sized kConnectPictures[] = {
    {"match_panel_1_left_1.png", "1", 150},        {"match_panel_1_right_1.png", "one dot", 150},
    {"match_panel_1_left_2.png", "2", 150},        {"match_panel_1_right_2.png", "two dots", 150},
    {"match_panel_1_left_3.png", "3", 150},        {"match_panel_1_right_3.png", "three dots", 150},
    {"match_panel_2_left_2.png", "Sun", 150},      {"match_panel_2_right_1.png", "Moon", 150},
    {"match_panel_2_right_2.png", "Star", 150},    {"Number_11.png", "11", 400},
    {"Number_12.png", "12", 400},                  {"Number_13.png", "13", 400},
    {"Number_14.png", "14", 400},                  {"Hockey_Stick.png", "Hockey stick", 400},
    {"Carrom_Cookies.png", "Carrom", 360},         {"FC_shape_3_2.png", "Carrom board", 220},
    {"Triangle_2D.png", "Triangle", 250},          {"Rectangle_2D.png", "Rectangle", 250},
    {"FC_shape_3_1.png", "Dice", 220},             {"FC_shape_4_4.png", "Tent", 220},
    // The senses are the road line pairs' too, at 0.8 on rows about 101 apart, the lowest at y 54: 125 keeps
    // them 100 high, clear of each other and of the bottom edge ("See_Eye.png" is the quiz's, the same size).
    {"Listen_Ear.png", "Listen", 125},
    {"One_Eye.png", "Eye", 125},                   {"Teeth_1.png", "Teeth", 125},
    {"Eat_Mouth.png", "Eat", 125},                 {"Smell_Nose.png", "Smell", 125},
    {"FC_Girl_girl_shoes.png", "Shoes", 150},      {"Hive.png", "Hive", 600},
    {"Kennel.png", "Kennel", 600},                 {"sparrow_new.png", "Sparrow", 600},
    {"Doctor.png", "Doctor", 360},                 {"Doctor_use.png", "Stethoscope", 360},
    {"Sweeper_use.png", "Broom", 360},             {"Police.png", "Police", 360},
    {"Police_use.png", "Whistle", 360},            {"Fire.png", "Fire", 360},
    {"planet_Earth.png", "Earth", 360},            {"Jupiter.png", "Jupiter", 360},
    {"Mars.png", "Mars", 360},                     {"Mercury.png", "Mercury", 360},
};

// The road line pairs: the pictures its pair table names (hidden ones too) that no
// other table draws, at a side its item scales show at about 100 to 120 pixels
// (the lemon and the strawberry are the sorting family's).
constexpr Sized kRoadPairPictures[] = {
    {"FC_shape_3_3.png", "Dice", 240},            {"FC_shape_4_3.png", "Tent", 240},
    {"Star_2D.png", "Star", 400},                 {"Pyramid.png", "Pyramid", 400},
    {"Cube.png", "Cube", 400},                    {"Cone.png", "Cone", 400},
    {"flashcard_shape_3_3.png", "Star fish", 240}, {"FC_Shape_Pyramid_2.png", "Pyramids", 240},
    {"FC_Shape_Cube_3.png", "Box", 240},          {"blueberries  jigso.png", "Blueberries", 240}, // with the apple and the banana (240) in both its games
    {"Tailor_use.png", "Scissors", 400},          {"Barber_use.png", "Comb", 400},
    {"PostBox.png", "Post box", 400},             {"Forehead.png", "Forehead", 400},
    {"Chin.png", "Chin", 500},                    {"Cheeks.png", "Cheeks", 360},
    {"Boy Face Hair.png", "Hair", 400},           {"Boy Face Lips.png", "Lips", 110},
    {"Leg.png", "Leg", 400},                      {"1_rupee.png", "1 Rs.", 400},
    {"2_rupee.png", "2 Rs.", 400},                {"5_rupee.png", "5 Rs.", 400},
    {"10_rupee.png", "10 Rs.", 400},              {"Den.png", "Den", 400},
    {"Sea_bed.png", "Sea bed", 400},              {"Shed.png", "Shed", 400},
    {"Lemon_plant.png", "Lemon plant", 400},      {"Strawberry_plant.png", "Strawberry plant", 400},
    {"Tamato_plant.png", "Tomato plant", 400},    {"banana_lifecycle_6.png", "Banana plant", 400},
    {"1_O'Clock_Watch.png", "1:00", 400},         {"5_O'Clock_Watch.png", "5:00", 400},
    {"7_O'Clock_Watch.png", "7:00", 400},         {"9_O'Clock_Watch.png", "9:00", 400},
    {"1_O'Clock.png", "One o'clock", 320},        {"5_O'Clock.png", "Five o'clock", 320},
    {"7_O'Clock.png", "Seven o'clock", 320},      {"9_O'Clock.png", "Nine o'clock", 320},
};

// The house story: sky, river, lawn, house, trees, the lock close-up and its
// handle, the key bar, the key and the lock ring. The clouds and the doors come
// with the number and question games' pictures.
void housePictures(std::vector<Recipe>& all) {
    const Rgb gold{0.95, 0.75, 0.25}, wood{0.55, 0.36, 0.2}, cream{1.0, 0.97, 0.88}, steel{0.45, 0.5, 0.58};
    all.push_back({.name = "corvel_lock_background_sky.png", .kind = Kind::Background, .width = 1024, .height = 768,
                   .fill = {0.55, 0.8, 0.98}, .accent = {0.86, 0.95, 1.0}, .motif = Motif::SunnySky});
    all.push_back(riverside("corvel_river.png", Motif::River, 1024, 140, {0.25, 0.55, 0.85}));
    all.push_back(riverside("corvel_Grass.png", Motif::Lawn, 1024, 768, {0.42, 0.74, 0.32}));
    all.push_back(riverside("corvel_home_Up.png", Motif::Chimney, 1024, 768, {0.7, 0.3, 0.25}));
    all.push_back(riverside("corvel_house.png", Motif::RiverHouse, 420, 300, {0.98, 0.9, 0.7}, {0.85, 0.3, 0.25}));
    all.push_back({.name = "corvel_Tree_L.png", .kind = Kind::Outlined, .width = 200, .height = 200,
                   .fill = {0.3, 0.62, 0.28}, .outline = Outline::Tree});
    all.push_back({.name = "corvel_Tree_R.png", .kind = Kind::Outlined, .width = 180, .height = 180,
                   .fill = {0.36, 0.68, 0.3}, .outline = Outline::Tree});
    all.push_back({.name = "transperent_bg_dark.png", .kind = Kind::Veil, .width = 1024, .height = 768,
                   .fill = {0, 0, 0, 0.55}});
    all.push_back(riverside("corvel_Zoom_Lock.png", Motif::LockClosed, 300, 380, gold, steel));
    all.push_back({.name = "corvel_Handal.png", .kind = Kind::Pill, .width = 200, .height = 50, .fill = wood,
                   .accent = gold});
    all.push_back({.name = "candy_crush_progressbar.png", .kind = Kind::Frame, .width = 70, .height = 330,
                   .fill = wood, .accent = cream});
    all.push_back({.name = "candy_crush_progress.png", .kind = Kind::Panel, .width = 50, .height = 300, .fill = gold,
                   .accent = gold});
    all.push_back({.name = "corvel_key.png", .kind = Kind::Badge, .width = 90, .height = 90, .fill = gold,
                   .accent = {1, 1, 1, 1}, .ink = wood, .text = "Key"});
    all.push_back({.name = "corvel_circle.png", .kind = Kind::Badge, .width = 220, .height = 220, .fill = steel,
                   .accent = gold});
    const std::array<Outline, 4> parts = {Outline::Star, Outline::Heart, Outline::Diamond, Outline::Drop};
    for (int k = 1; k <= 4; ++k)
        all.push_back({.name = numbered("crv_lock_%d.png", k), .kind = Kind::Outlined, .width = 60, .height = 60,
                       .fill = kThings[static_cast<size_t>(k)], .outline = parts[static_cast<size_t>(k - 1)]});
}

// The road story: sky, trees, hill, grass, the road's two sides (the left one
// is pushed 350 right until it meets the right one), the car and its parts, and
// the line pairs' panel.
// The car-repair story: the road, its cloud, the passing car, the repair view's
// car in four parts and the bonnet's two frames, the puzzle backdrop and the wire
// box with its broken ends and whole wires (the second step's background and a
// passing-car part come with the number and question games' pictures).
void carPictures(std::vector<Recipe>& all) {
    const Rgb steel{0.45, 0.5, 0.58}, dark{0.22, 0.24, 0.28}, cream{1.0, 0.97, 0.88};
    all.push_back({.name = "car_rep_step1_bg.png", .kind = Kind::Background, .width = 1024, .height = 768,
                   .fill = {0.55, 0.8, 0.98}, .accent = {0.5, 0.75, 0.4}, .motif = Motif::Meadow});
    all.push_back({.name = "car_rep_step1_cloud1.png", .kind = Kind::Thing, .width = 300, .height = 150,
                   .fill = {1, 1, 1, 0.95}, .text = "cloud"});
    all.push_back({.name = "car_rep_step1_car2_part1.png", .kind = Kind::Panel, .width = 220, .height = 100,
                   .fill = {0.95, 0.75, 0.25}, .accent = {0.7, 0.85, 0.95}});
    all.push_back({.name = "car_rep_step1_car2_part3.png", .kind = Kind::Badge, .width = 56, .height = 56,
                   .fill = dark, .accent = steel, .ink = steel, .text = "+"});
    all.push_back({.name = "car_rep_step1_car2_part4.png", .kind = Kind::Shadow, .width = 220, .height = 30,
                   .fill = {0, 0, 0, 0.35}});
    // The repair view: body, open bonnet, engine and the bonnet lid, whose frames lift it.
    all.push_back({.name = "car_rep_step2_car_part1.png", .kind = Kind::Panel, .width = 620, .height = 260,
                   .fill = {0.88, 0.25, 0.22}, .accent = {0.7, 0.85, 0.95}});
    all.push_back({.name = "car_rep_step2_car_part2.png", .kind = Kind::Frame, .width = 420, .height = 200,
                   .fill = dark, .accent = steel});
    all.push_back({.name = "car_rep_step2_car_part3.png", .kind = Kind::Badge, .width = 220, .height = 120,
                   .fill = steel, .accent = dark, .ink = cream, .text = "Engine"});
    for (const char* lid : {"car_rep_step2_car_part4.png", "car_rep_step2_car_frame1.png", "car_rep_step2_car_frame2.png"})
        all.push_back({.name = lid, .kind = Kind::Panel, .width = 300, .height = 90, .fill = {0.8, 0.22, 0.2},
                       .accent = {0.95, 0.5, 0.45}});
    all.push_back({.name = "car_rep_step3_bg.png", .kind = Kind::Background, .width = 1024, .height = 768,
                   .fill = {0.32, 0.34, 0.4}, .accent = {0.45, 0.48, 0.55}, .motif = Motif::Paper});
    // The wire box: the ends stand at (132, 223) and (422, 218) in it, the whole wires across its middle.
    all.push_back({.name = "car_rep_step3_wire_bg.png", .kind = Kind::Panel, .width = 520, .height = 420,
                   .fill = dark, .accent = steel});
    const std::array<Rgb, 3> wires = {{{0.9, 0.25, 0.22}, {0.3, 0.72, 0.3}, {0.25, 0.5, 0.92}}};
    for (int k = 1; k <= 3; ++k) {
        const Rgb colour = wires[static_cast<size_t>(k - 1)];
        for (const auto& [file, motif] : {std::pair{"car_rep_step3_wire_L%d.png", Motif::WireLeft},
                                          std::pair{"car_rep_step3_wire_R%d.png", Motif::WireRight}}) {
            Recipe end = riverside(numbered(file, k), motif, 200, 220, colour, {0.95, 0.75, 0.3});
            end.frame = k - 1;
            all.push_back(end);
        }
        Recipe whole = riverside(numbered("car_rep_step3_full_wire%d.png", k), Motif::WireWhole, 460, 40, colour);
        whole.frame = k - 1;
        all.push_back(whole);
    }
}

// The sky is stretched 1.12 high about y 520; drawn 940 high it still reaches the bottom edge.
// The hill and the grass stand at x 495: 1060 wide, they reach both side edges.
void roadPictures(std::vector<Recipe>& all) {
    const Rgb asphalt{0.35, 0.36, 0.4}, cream{1.0, 0.97, 0.88}, wood{0.55, 0.36, 0.2}, red{0.88, 0.25, 0.22};
    all.push_back({.name = "raod_background_sky.png", .kind = Kind::Background, .width = 1024, .height = 940,
                   .fill = {0.55, 0.8, 0.98}, .accent = {0.86, 0.95, 1.0}, .motif = Motif::SunnySky});
    all.push_back({.name = "raod_back-tree.png", .kind = Kind::Thing, .width = 1024, .height = 300,
                   .fill = {0.3, 0.62, 0.28}, .accent = {0.4, 0.7, 0.35}, .text = "bushes"});
    all.push_back({.name = "raod_hill.png", .kind = Kind::Thing, .width = 1060, .height = 400,
                   .fill = {0.55, 0.8, 0.45}, .accent = {0.7, 0.86, 0.6}, .text = "hills"});
    all.push_back({.name = "road_grass.png", .kind = Kind::Thing, .width = 1060, .height = 768,
                   .fill = {0.42, 0.74, 0.32}, .accent = {0.35, 0.65, 0.28}, .text = "front grass"});
    all.push_back({.name = "left-side.png", .kind = Kind::Panel, .width = 500, .height = 110, .fill = asphalt,
                   .accent = {1, 1, 1, 1}});
    // 542 wide at x 753: the road runs to the right edge, where the car drives off. Its card runs on past the
    // picture, so the picture ends in a straight cut at the edge instead of a rounded end short of it.
    all.push_back({.name = "righ-side.png", .kind = Kind::Panel, .width = 542, .height = 110, .fill = asphalt,
                   .accent = {1, 1, 1, 1}, .card = {4.4, 4.4, 572, 98.2}});
    all.push_back({.name = "car_body.png", .kind = Kind::Panel, .width = 330, .height = 130, .fill = red,
                   .accent = {0.7, 0.85, 0.95}});
    all.push_back({.name = "car_wheel.png", .kind = Kind::Badge, .width = 64, .height = 64, .fill = {0.15, 0.15, 0.18},
                   .accent = {0.75, 0.75, 0.78}, .ink = {0.75, 0.75, 0.78}, .text = "+"});
    all.push_back({.name = "car_shedow.png", .kind = Kind::Shadow, .width = 320, .height = 40, .fill = {0, 0, 0, 0.35}});
    all.push_back({.name = "car_pulka.png", .kind = Kind::Badge, .width = 80, .height = 80, .fill = {1.0, 0.84, 0.68},
                   .accent = {1, 1, 1, 1}, .ink = wood, .text = "Pelko"});
    // Behind both columns of the line pairs: left items at x 320, right ones at 724, dots 100 beside them.
    // Its card fills the picture (rows stand from 54 to 367 in its 420).
    all.push_back({.name = "road_back_penal.png", .kind = Kind::Panel, .width = 720, .height = 420, .fill = cream,
                   .accent = wood, .card = {4, 4, 712, 409}});
}

// What a picture shows where its caption alone does not say (the rest: shown()).
struct Shown {
    const char* file;
    const char* emoji; // empty: the generator's own drawing, without the caption
};
constexpr Shown kPuzzleShows[] = {
    // the play pictures of the jigsaws
    {"tijori_jigso_Game_8.png", "⚽"}, {"tijori_jigso_Game_9.png", "🪁"}, {"tijori_jigso_Game_10.png", "🧸"},
    {"tijori_jigso_Game_11.png", "🪀"}, {"tijori_jigso_Game_12.png", "🥁"}, {"tijori_jigso_Game_13.png", "🎈"},
    {"tijori_jigso_Game_14.png", "🛝"}, {"tijori_jigso_Game_15.png", "🧩"}, {"tijori_jigso_Game_16.png", "🎲"},
    {"jigso_Game_1.png", "⚽"}, {"jigso_Game_2.png", "🏏"}, {"jigso_Game_3.png", "🪁"}, {"jigso_Game_8.png", "🧸"},
    {"jigso_Game_11.png", "🪀"}, {"jigso_Game_14.png", "🛝"}, {"jigso_Game_19.png", "🎲"},
    {"jigso_Game_21.png", "🧩"}, {"jigso_Game_22.png", "🥁"}, {"jigso_Game_23.png", "🎈"},
    // clocks, coins and notes
    {"1_O'Clock_Watch.png", "🕐"}, {"5_O'Clock_Watch.png", "🕔"}, {"7_O'Clock_Watch.png", "🕖"},
    {"9_O'Clock_Watch.png", "🕘"},
    // the organs (the heart of the body, not the shape)
    {"FC_Heart.png", "🫀"},
    // the car's parts
    {"car_jigso_Game_19.png", "=car engine"}, {"car_rep_step2_car_part3.png", "⚙️"}, {"car_wheel.png", "🛞"}, {"car_rep_step1_car2_part3.png", "🛞"},
    {"car_pulka.png", ""}, {"corvel_key.png", "🔑"},
};

// Every picture of a thing shows it: an override above, a number stays its digits,
// a coin or note its value under it, the rest what its caption names.
void showThings(std::vector<Recipe>& all) {
    const Rgb wood{0.76, 0.53, 0.32};
    for (Recipe& r : all) {
        // The shadow match's outline is the thing's own shape: its name goes.
        if (r.kind == Kind::Outlined) r.text.clear();
        if ((r.kind != Kind::Story && r.kind != Kind::Badge) || r.text.empty()) continue;
        bool overridden = false;
        for (const Shown& o : kPuzzleShows)
            if (r.name == o.file) {
                if (*o.emoji) r = showingEmoji(r, o.emoji);
                else r.text.clear();
                overridden = true;
            }
        if (overridden || r.text == "+") continue;
        if (r.text.find_first_not_of("0123456789") == std::string::npos) {
            r = asWords(r);
        } else if (r.text.ends_with(" Rs.")) {
            r = captioned(showingEmoji(r, r.text == "10 Rs." ? "💵" : "🪙"));
        } else if (r.text == "Stomach") {
            r = showingShape(r, Shape::Stomach, {0.95, 0.55, 0.6}); // no set draws a stomach
        } else if (r.text == "Carrom board") {
            r = showingShape(r, Shape::Square, wood);
        } else if (r.text == "Carrom") {
            r = showingEmoji(r, "⚫ ⚪ 🔴");
        } else {
            r = shown(r, r.kind == Kind::Story ? r.ink : Rgb{1, 1, 1, 1});
        }
    }
}

} // namespace

std::vector<Recipe> puzzlePictures() {
    std::vector<Recipe> all;
    for (const Named& p : kSafeJigsawPictures) all.push_back(storyPicture(p));
    for (const Named& p : kHouseJigsawPictures) all.push_back(storyPicture(p, 240, 168));
    for (const Named& p : kJigsawPictures) all.push_back(storyPicture(p));
    for (const Named& p : kRoadJigsawPictures) all.push_back(storyPicture(p));
    for (const Named& p : kCarJigsawPictures) all.push_back(storyPicture(p));
    auto sizedBadge = [&](const Sized& p) {
        const Rgb fill = kThings[hashOf(p.file) % kThings.size()];
        all.push_back({.name = p.file, .kind = Kind::Badge, .width = p.side, .height = p.side, .fill = fill,
                       .accent = {1, 1, 1, 1}, .ink = {1, 1, 1, 1}, .text = p.caption});
    };
    for (const Sized& p : kConnectPictures) sizedBadge(p);
    for (const Sized& p : kRoadPairPictures) sizedBadge(p);
    for (const Named& p : kCardFaces) {
        const Rgb fill = kThings[hashOf(p.caption) % kThings.size()];
        all.push_back({.name = p.file, .kind = Kind::Badge, .width = kFace, .height = kFace, .fill = fill,
                       .accent = {1, 1, 1, 1}, .ink = {1, 1, 1, 1}, .text = p.caption});
    }
    for (int n = 1; n <= 10; ++n)
        all.push_back({.name = numbered("FC_Number_Hand_%d.png", n), .kind = Kind::Hand, .width = kFace,
                       .height = kFace, .fill = {1.0, 0.97, 0.88}, .accent = {0.98, 0.62, 0.2},
                       .text = std::to_string(n)});

    // The jigsaw's table ("Apple.png", the first picture a memory-card face is made from, is a target game picture).
    all.push_back({.name = "JigsawBg.png", .kind = Kind::Background, .width = 1024, .height = 768,
                   .fill = {0.98, 0.9, 0.75}, .accent = {0.9, 0.75, 0.55}, .motif = Motif::Paper});

    // The memory cards' four backgrounds (".jpg" names, PNG data), five card looks and the bar.
    const std::array<Motif, 4> scenes = {Motif::Meadow, Motif::SunnySky, Motif::Sea, Motif::Paper};
    for (int b = 1; b <= 4; ++b) {
        const Rgb top = kSkies[static_cast<size_t>(b - 1)];
        all.push_back({.name = numbered("Flip_card_BG_%d.jpg", b), .kind = Kind::Background, .width = 1024,
                       .height = 768, .fill = top, .accent = {0.9, 0.95, 1.0}, .motif = scenes[static_cast<size_t>(b - 1)]});
    }
    for (int b = 1; b <= 5; ++b) {
        const Rgb colour = kThings[static_cast<size_t>(b * 3 % 8)];
        all.push_back({.name = numbered("FlipCard_back_icon_%d.png", b), .kind = Kind::Tile, .width = 124,
                       .height = 130, .fill = colour, .accent = {1, 1, 1, 1}, .motif = Motif::CardBack});
        all.push_back({.name = numbered("FlipCard_blank_icon_%d.png", b), .kind = Kind::Tile, .width = 124,
                       .height = 130, .fill = {1.0, 0.97, 0.88}, .accent = colour, .motif = Motif::CardBack});
    }
    // The framed memory cards: six back looks (the grid's steps are 127 and 123) and the
    // board under a grid of up to five rows of four.
    for (int b = 1; b <= 6; ++b)
        all.push_back({.name = numbered("candy_crush_cardBack_%d.png", b), .kind = Kind::Tile, .width = 112,
                       .height = 115, .fill = kThings[static_cast<size_t>(b)], .accent = {1, 1, 1, 1},
                       .motif = Motif::CardBack});
    all.push_back({.name = "candy_crush_card_bg.png", .kind = Kind::Panel, .width = 530, .height = 630,
                   .fill = {0.98, 0.9, 0.75}, .accent = {0.55, 0.36, 0.2}});
    all.push_back({.name = "FlipCard_progress_bg.png", .kind = Kind::Pill, .width = 460, .height = 44,
                   .fill = {1.0, 0.97, 0.88}, .accent = {0.3, 0.55, 0.2}});
    all.push_back({.name = "FlipCard_progress.png", .kind = Kind::Pill, .width = 440, .height = 30,
                   .fill = {0.45, 0.78, 0.35}, .accent = {0.45, 0.78, 0.35}});
    riversidePictures(all);
    safePictures(all);
    housePictures(all);
    roadPictures(all);
    carPictures(all);
    showThings(all);
    return all;
}

} // namespace pictures
