#pragma once
// One picture the generator draws: its file name and how it looks. The list of
// recipes is data (picture_table.cpp); the painters read only these fields.

#include <string>
#include <vector>

namespace pictures {

struct Rgb {
    double r = 1, g = 1, b = 1, a = 1;
};

// A rectangle in picture pixels, from the top-left corner.
struct Box {
    double x = 0, y = 0, w = 0, h = 0;
};

enum class Kind {
    Background, // full scene: wash plus the motif's scenery
    Veil,       // flat see-through colour that catches taps
    Rays,       // light rays from the centre
    Panel,      // rounded card, optional title band, wells and holes
    Button,     // round button with a symbol
    Pill,       // capsule with a short text
    Field,      // text-entry slot (white text goes on it)
    Star,
    Badge,      // small round picture with a symbol or a text
    Tile,       // a picker tile (the motif says which)
    Arrow,      // a big page arrow
    Frame,      // a window frame, empty inside
    Line,       // a thin divider
    Shadow,     // a soft ellipse on the floor
    Figure,     // a little character or thing (the motif says which)
    Story,      // a framed storybook picture: sky, sun, ground, the thing and its name
    Hand,       // a hand (two for 6 to 10) showing `text` fingers
    Thing,      // a quiz thing or scenery piece (the text names the drawing)
    Card,       // an item card: its name in large friendly text
    Outlined,   // one object of a clear outline (its shadow must tell it apart)
    Riverside,  // a piece of a puzzle's story scenery (the motif says which)
    Item,       // a rounded card showing the object's name, with a shape when the name is one
    Shape,      // a shape alone (colour pieces, shape pieces, counters)
    Dot,        // a round dot with a soft rim
    Pointer,    // a pointing hand, the fingertip at the top
    Rim,        // a shape's outline alone, transparent inside (drawn over paint)
};

// The shape an item or a shape picture shows.
enum class Shape {
    None, Circle, Square, Rectangle, Triangle, Star, Heart, Oval, Diamond, Pentagon, Hexagon, Semicircle, Splash,
    // solids, drawn shaded where a row shows them (as outlines elsewhere)
    Cube, Cone, Cylinder, Sphere, Pyramid,
    // a drinking glass, empty, half full or full of water (no set draws an empty or a half-full glass)
    GlassEmpty, GlassHalf, GlassFull,
    // a table, its top and four legs (no set draws one)
    Table,
    // a door, shut or standing open (the set's door cannot open)
    DoorClosed, DoorOpen,
    // a stomach, the pouch with its tube above (no set draws one)
    Stomach,
    // things the set has no picture of, drawn by the generator (paint_drawn.cpp)
    Conch, Litchi, SweetLime, Pomegranate, Chiku, Okra, BottleGourd, BitterGourd, SeatBelt, Submarine, Spade, Iron,
    Xylophone, RoadRoller, Headlight, CarJack, Wiper, SteeringWheel, Skull, Xerus, Whistle, Stove, Pillow, Swing,
    Towel, Igloo, HotAirBalloon, Blackboard, CricketBall, CricketBat, Kidney, Chips, Beetroot, WateringCan, Papaya, Fig, Guava,
    Pupa, Cocoon, Quilt, Cupboard, Tunnel, Sharpener, Bench, Tray, SpinningTop, CarEngine, Well, PaperPlane, Mat,
    Hanky, Eraser, Intestine, Cauliflower, CustardApple, Roots, Tap, Ostrich, TrafficCone, Fridge,
    DrawingCompass, GasCylinder, River, Zip, Button, Heater, Gate, Roof, Elbow, Bangle, Earrings, Lamp,
    PressureCooker, Pot, Bottle, Nail, Ink, Dragonfly, Radish, Plum, Lime, Laddu, WetTowel, GoodsTrain,
    Forehead, Chin, Cheeks, Sugar, Ghee, Bajra, Jowar, Stem, Lily, Orchid,
    Kingfisher, Vulture, Quail, Saree, Starfish, Spinach, Jasmine,
};

// The shape of an Outlined picture.
enum class Outline {
    Circle, Square, Triangle, Star, Heart, Diamond, Moon, Drop, House, Tree, Fish, Bell, Umbrella, Cup, Flower,
};

enum class Symbol {
    None, Home, Next, Back, Replay, Levels, Help, Done, Share, Trophy, Logout, Close, Star, Lock, Person,
    Letters, Numbers, Leaf, Revision, Tick, Face, Clock, Up, Down,
};

enum class Motif {
    None,
    // backgrounds
    Meadow, SunnySky, Campfire, Bookshelf, Sea, Paper, Loading, Certificate,
    // tiles
    CardBack, CardFace, Book, Sign, Flower,
    // figures
    FireCamp, TorchStand, BoyJump, BoyWalk, BoyPlane, BoySlider, LetterSign, Fish, Frog, Whale, ClownJuggling,
    ClownBall, Elephant, GorillaCage, MerryGoRound, GoalHouse, IceBase, Garden, Pond, SubjectBlock,
    // the find-the-target games
    BalloonSky, BalloonTown, Balloon, BalloonBurst, SunFace, SunEyes, Birds,
    Stadium, Crowd, Floodlight, GoalNet, SportBall, CounterBall, Blimp,
    HoleBand, Bushes,
    // the stone-jump game
    WaterSplash, BoatHull,
    // the river landscape of the shadow match
    Sand, River, SkyBand, Cloud, Bank, Ship, Stone, Stick, StickLeaf, BigLeaf, RiverHouse, BottomPanel, LionDuck,
    // the safe story
    SafeClosed, SafeOpen, LockClosed, LockOpen, Torch, Flame,
    // the house story
    Lawn, Chimney,
    // the cleaning scenes (the text names the vehicle or the tool)
    Vehicle, Bathroom, BathMascot, Duck, Bottle, Shower, Towel, TubWater,
    // the snack making (a bag's or box's text is its label)
    Bowl, BowlFront, Dish, Bag, Box, SauceBottle, Spoon,
    // the car-repair story's wire box: a broken wire's left or right end, a whole wire (`frame` names it)
    WireLeft, WireRight, WireWhole,
    // the animal pick's landscape (twice the screen wide) and the pieces standing on it
    Landscape, LandscapeFront, Mountain, RiverBend, RoundTree, TallTree,
};

// What a picture shows, and so how it is drawn.
enum class Shows {
    Drawing, // the kind's own drawing (scenery, panels, buttons, figures, stand-ins no set has)
    Thing,   // a thing from the emoji set, one or a few composed (`emoji`), on the kind's card or frame
    Shape,   // a shape drawn exactly (`shape` in `accent`) on the kind's card
    Colour,  // a splash of a colour (`accent`) on the kind's card
    Text,    // a letter, number, word or sentence the game teaches (`text`)
};

// A symbol or a short word printed on a panel, centred in its box (the label
// beside a form's field, so the form reads without the field's placeholder).
struct Mark {
    Box box;
    Symbol symbol = Symbol::None;
    std::string text;
};

struct Recipe {
    std::string name;
    Kind kind = Kind::Panel;
    int width = 0;
    int height = 0;
    Rgb fill;
    Rgb accent{0.3, 0.55, 0.2, 1};
    Rgb ink{1, 1, 1, 1};
    std::string text;          // a short caption, title or the letters a figure shows
    Symbol symbol = Symbol::None;
    Motif motif = Motif::None;
    Shape shape = Shape::None;
    bool pressed = false;      // the pressed look of a button: darker and a little smaller
    double textAt = 0.5;       // centre of the text, as a fraction of the width
    double tipAt = 0.1;        // a hand's fingertip, as a fraction of the width (the tip is at the top)
    Box card;                  // the panel's card; empty: the whole picture less a margin
    double band = 0;           // the height of a panel's title band; 0: by the card's height
    std::vector<Box> wells;    // darker slots inside a panel (fields drawn on the picture)
    std::vector<Box> holes;    // cleared to transparent, so pictures underneath show
    std::vector<Mark> marks;   // a panel's symbols and words beside its wells
    int frame = 0;             // frame number of an animation, from 0
    int frames = 1;            // frames in the animation
    Outline outline = Outline::Circle; // an Outlined picture's shape
    std::string pattern;       // the printf name of the series it belongs to; empty for a single picture
    Shows shows = Shows::Drawing;
    std::string emoji;         // Shows::Thing: the set's pictures, composed (emoji_pictures.h)
    Rgb colour;                // Shows::Shape and Shows::Colour: the shape's or the splash's colour
    bool caption = false;      // a flash card: the thing or shape with its word (`text`) under it
    std::string family;        // the table file it comes from (set when the tables are read)
};


// The story-frame puzzles' pictures (puzzle_pictures.cpp; tables/puzzles.cpp lists them).
[[nodiscard]] std::vector<Recipe> puzzlePictures();
// The quiz family's pictures (quiz_pictures.cpp; tables/quiz.cpp lists them).
[[nodiscard]] std::vector<Recipe> quizPictures();
// The number games' pictures (number_pictures.cpp).
[[nodiscard]] std::vector<Recipe> numberPictures();
// The train, boat and sorting games' pictures (sorting_pictures.cpp).
[[nodiscard]] std::vector<Recipe> sortingPictures();

// A printf name the table draws for every value from..to (a "%d" or "%c" in the name).
struct SeriesRange {
    std::string pattern;
    int from = 0;
    int to = 0;
};

// Every picture the generator writes, series expanded, table files in name order.
[[nodiscard]] const std::vector<Recipe>& pictureRecipes();

// The pictures of the find-the-target games (target_pictures.cpp; tables/target.cpp lists them).
[[nodiscard]] std::vector<Recipe> targetGamePictures();
// The series of the tables with their ranges.
[[nodiscard]] const std::vector<SeriesRange>& pictureSeries();

// Names the screens use that other generators draw or the app writes itself;
// the picture table leaves them alone. A "%d" or "%s" stands for any number or text.
[[nodiscard]] const std::vector<std::string>& picturesMadeElsewhere();

} // namespace pictures
