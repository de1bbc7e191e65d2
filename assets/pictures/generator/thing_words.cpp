// The dictionary every family shares: the words of pictures' names and
// captions, and the emoji of the set that draws each (emoji_pictures.h for the
// marks). Names resolve word by word: "Many_Apples" several apples,
// "Red_Bus" a red bus, "Blue_fish" a blue fish, "Near_Far" a near and a far
// tree. A thing the set has no picture of is the generator's own drawing
// ("=litchi", paint_drawn.cpp), never a neighbour's emoji; a phrase whose words
// name two things ("sweet lime") needs its own entry, else its first word wins.

#include "assets/pictures/generator/emoji_pictures.h"
#include "assets/pictures/generator/table_kit.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace pictures {
namespace {

struct Word {
    // The key must have the form wordsOf() produces, or no name can reach it: letters only, no
    // digits, hyphens or apostrophes, so "t shirt" for "T-Shirt" and "one oclock" for "One
    // O'Clock". Three words is the longest phrase namedBy() tries. A lone colour or count word is
    // taken as tint or count before the dictionary is asked, so such words work as keys mainly
    // inside a phrase, like "green apple".
    const char* word; // lower case; a phrase's words separated by one space
    // What to show, kept as one string. A leading "=" marks a drawing and a space separates
    // several pictures; a "#" carries a tint and a "*" a count, the two marks thingOf() may append
    // itself. An entry that already holds a space, a "#" or a "*", or starts with "=", is passed
    // on by thingOf() unchanged.
    const char* emoji;
};

// clang-format off
constexpr Word kWords[] = {
    // fruit
    {"apple", "🍎"}, {"green apple", "🍏"}, {"banana", "🍌"}, {"grapes", "🍇"}, {"grape", "🍇"}, {"angoor", "🍇"},
    {"mango", "🥭"}, {"orange", "🍊"}, {"lemon", "🍋"}, {"lime", "=lime"}, {"watermelon", "🍉"}, {"water melon", "🍉"},
    {"strawberry", "🍓"}, {"cherry", "🍒"}, {"peach", "🍑"}, {"pear", "🍐"}, {"pineapple", "🍍"},
    {"coconut", "🥥"}, {"kiwi", "🥝"}, {"blueberry", "🫐"}, {"blue berry", "🫐"}, {"blueberries", "🫐"},
    {"melon", "🍈"}, {"muskmelon", "🍈"}, {"papaya", "=papaya"}, {"litchi", "=litchi"}, {"lychee", "=litchi"}, {"sweet lime", "=sweet lime"}, {"mosambi", "=sweet lime"},
    {"pomegranate", "=pomegranate"}, {"plum", "=plum"}, {"guava", "=guava"}, {"chiku", "=chiku"}, {"chikoo", "=chiku"},
    {"chickoo", "=chiku"}, {"chicku", "=chiku"}, {"sapota", "=chiku"}, {"fig", "=fig"}, {"custard apple", "=custard apple"},
    {"aamali", "🫛#brown"}, {"tamarind", "🫛#brown"}, {"fruit", "🍎 🍌 🍇"}, {"fruit basket", "🧺 🍎 🍌"},
    {"berry", "🫐"},
    // vegetables
    {"tomato", "🍅"}, {"potato", "🥔"}, {"carrot", "🥕"}, {"onion", "🧅"}, {"garlic", "🧄"}, {"cucumber", "🥒"},
    {"brinjal", "🍆"}, {"eggplant", "🍆"}, {"corn", "🌽"}, {"chili", "🌶️"}, {"chilli", "🌶️"}, {"capsicum", "🫑"},
    {"cabbage", "🥬"}, {"cauliflower", "=cauliflower"}, {"broccoli", "🥦"}, {"spinach", "=spinach"}, {"coriander", "🌿"},
    {"mint", "🌿"}, {"fenugreek", "🌿"}, {"peas", "🫛"}, {"pea", "🫛"}, {"beans", "🫛"}, {"ladyfinger", "=okra"},
    {"lady finger", "=okra"}, {"okra", "=okra"}, {"bottle gourd", "=bottle gourd"}, {"gourd", "=bottle gourd"},
    {"karela", "=bitter gourd"}, {"bitter gourd", "=bitter gourd"}, {"pumpkin", "🎃"}, {"radish", "=radish"}, {"beetroot", "=beetroot"}, {"beat root", "=beetroot"},
    {"ginger", "🫚"}, {"mushroom", "🍄"}, {"vegetable", "🥕 🥦 🍅"},
    // grains, pulses and spices
    {"rice", "🍚"}, {"wheat", "🌾"}, {"bajra", "=bajra"}, {"jawar", "=jowar"}, {"jowar", "=jowar"}, {"millet", "=bajra"},
    {"rajma", "🫘"}, {"chana", "🫘"}, {"chickpeas", "🫘"}, {"gram", "🫘"}, {"lentils", "🫘"}, {"dal", "🫘"},
    {"peanut", "🥜"}, {"nut", "🥜"}, {"spices", "🌶️ 🧄 🫚"}, {"salt", "🧂"}, {"sugar", "=sugar"},
    // food and drink
    {"bread", "🍞"}, {"butter", "🧈"}, {"cheese", "🧀"}, {"paneer", "🧀"}, {"ghee", "=ghee"}, {"milk", "🥛"},
    {"egg", "🥚"}, {"cake", "🎂"}, {"biscuit", "🍪"}, {"buiskit", "🍪"}, {"cookie", "🍪"}, {"chocolate", "🍫"},
    {"chokolate", "🍫"}, {"candy", "🍬"}, {"sweet", "🍬"}, {"ice cream", "🍦"}, {"icecream", "🍦"},
    {"ice cream cone", "🍦"}, {"icecream cone", "🍦"}, {"ice candy", "🍧"}, {"ice cream cup", "🍨"}, {"icecream candy cup", "🍨"}, {"icecream candy", "🍧"},
    {"juice", "🧃"}, {"tea", "🍵"}, {"coffee", "☕"}, {"cold coffee", "🧋"}, {"soup", "🍲"},
    {"french fries", "🍟"}, {"fries", "🍟"}, {"pizza", "🍕"}, {"burger", "🍔"}, {"honey", "🍯"},
    {"jelly", "🍮"}, {"water", "💧"}, {"drink", "🥤"}, {"water drink", "🥤"}, {"sandwich", "🥪"},
    {"noodles", "🍜"}, {"popcorn", "🍿"}, {"wafers", "=chips"}, {"wefars", "=chips"}, {"chips", "=chips"}, {"salt wefars", "=chips"},
    {"food", "🍲"}, {"food bowl", "🥣"}, {"lunch", "🍱"}, {"custard", "🍮"}, {"laddu", "=laddu"},
    // animals
    {"cat", "🐈"}, {"kitten", "🐱"}, {"dog", "🐕"}, {"puppy", "🐶"}, {"cow", "🐄"}, {"gokal gay", "🐄"},
    {"buffalo", "🐃"}, {"bufflo", "🐃"}, {"goat", "🐐"}, {"sheep", "🐑"}, {"lamb", "🐑"}, {"horse", "🐎"},
    {"donkey", "🫏"}, {"pig", "🐖"}, {"hen", "🐔"}, {"cock", "🐓"}, {"chick", "🐤"}, {"duck", "🦆"},
    {"crow", "🐦‍⬛"}, {"sparrow", "🐦"}, {"pigeon", "🐦#grey"}, {"pigen", "🐦#grey"}, {"parrot", "🦜"},
    {"peacock", "🦚"}, {"owl", "🦉"}, {"eagle", "🦅"}, {"swan", "🦢"}, {"flamingo", "🦩"}, {"ostrich", "=ostrich"},
    {"penguin", "🐧"}, {"bird", "🐦"}, {"kingfisher", "=kingfisher"}, {"quail", "=quail"},
    {"vulture", "=vulture"}, {"goose", "🪿"}, {"lion", "🦁"}, {"tiger", "🐅"}, {"elephant", "🐘"},
    {"monkey", "🐒"}, {"giraffe", "🦒"}, {"girrafe", "🦒"}, {"zebra", "🦓"}, {"deer", "🦌"}, {"bear", "🐻"},
    {"fox", "🦊"}, {"wolf", "🐺"}, {"rabbit", "🐇"}, {"rat", "🐀"}, {"mouse", "🐁"}, {"camel", "🐪"},
    {"kangaroo", "🦘"}, {"rhino", "🦏"}, {"hippo", "🦛"}, {"leopard", "🐆"}, {"ox", "🐂"}, {"yak", "🦬"},
    {"squirrel", "🐿️"}, {"xerus", "=xerus"}, {"panda", "🐼"}, {"koala", "🐨"}, {"dinosaur", "🦕"},
    {"unicorn", "🦄"}, {"snake", "🐍"}, {"frog", "🐸"}, {"turtle", "🐢"}, {"tortoise", "🐢"},
    {"crocodile", "🐊"}, {"fish", "🐟"}, {"goldfish", "🐠"}, {"whale", "🐋"}, {"dolphin", "🐬"},
    {"shark", "🦈"}, {"octopus", "🐙"}, {"crab", "🦀"}, {"starfish", "=starfish"}, {"jellyfish", "🪼"},
    {"snail", "🐌"}, {"butterfly", "🦋"}, {"bee", "🐝"}, {"honeybee", "🐝"}, {"honey bee", "🐝"}, {"ant", "🐜"},
    {"ladybug", "🐞"}, {"ladybird", "🐞"}, {"spider", "🕷️"}, {"mosquito", "🦟"}, {"cockroach", "🪳"},
    {"grasshopper", "🦗"}, {"dragonfly", "=dragonfly"}, {"housefly", "🪰"}, {"fly", "🪰"}, {"earthworm", "🪱"},
    {"worm", "🪱"}, {"caterpillar", "🐛"}, {"larva", "🐛"}, {"insect", "🐞"}, {"beetle", "🪲"},
    {"pupa", "=pupa"}, {"chrysalis", "=pupa"}, {"cocoon", "=cocoon"}, {"bat", "🏏"}, {"animal", "🐘 🦁"}, {"pet", "🐕 🐈"},
    {"moose", "🫎"}, {"seal", "🦭"}, {"lizard", "🦎"}, {"scorpion", "🦂"}, {"cub", "🦁"},
    // plants
    {"flower", "🌸"}, {"rose", "🌹"}, {"lotus", "🪷"}, {"sunflower", "🌻"}, {"tulip", "🌷"},
    {"hibiscus", "🌺"}, {"marigold", "🌼#orange"}, {"jasmine", "=jasmine"}, {"lily", "=lily"}, {"lilly", "=lily"},
    {"orchid", "=orchid"}, {"tree", "🌳"}, {"palm", "🌴"}, {"leaf", "🍃"}, {"leaves", "🍃"}, {"plant", "🪴"},
    {"seed", "🌰"}, {"sprout", "🌱"}, {"seedling", "🌱"}, {"bud", "🌷"}, {"cactus", "🌵"}, {"grass", "🌿"},
    {"petal", "🌸"}, {"bloom", "🌼"}, {"flower pot", "🪴"}, {"pot plant", "🪴"}, {"mango tree", "🌳"},
    {"christmas tree", "🎄"}, {"xmas tree", "🎄"}, {"wood", "🪵"}, {"log", "🪵"}, {"hay", "🌾"},
    // vehicles and the road
    {"car", "🚗"}, {"bus", "🚌"}, {"school bus", "🚌"}, {"truck", "🚚"}, {"train", "🚆"}, {"goods train", "=goods train"}, {"tram", "🚊"},
    {"metro", "🚇"}, {"plane", "✈️"}, {"aeroplane", "✈️"}, {"airoplane", "✈️"}, {"airplane", "✈️"},
    {"helicopter", "🚁"}, {"heli", "🚁"}, {"rocket", "🚀"}, {"ship", "🚢"}, {"boat", "⛵"}, {"yacht", "⛵"},
    {"submarine", "=submarine"}, {"cycle", "🚲"}, {"bicycle", "🚲"}, {"bike", "🏍️"}, {"motorbike", "🏍️"},
    {"scooter", "🛵"}, {"auto", "🛺"}, {"autorickshaw", "🛺"}, {"autoricksaw", "🛺"}, {"auto rickshaw", "🛺"},
    {"rickshaw", "🛺"}, {"taxi", "🚕"}, {"ambulance", "🚑"}, {"police car", "🚓"}, {"fire engine", "🚒"},
    {"fire truck", "🚒"}, {"tractor", "🚜"}, {"jeep", "🚙"}, {"van", "🚐"}, {"crane", "🏗️"}, {"tanker", "🚚"},
    {"engine", "🚂"}, {"traffic light", "🚦"}, {"traffic", "🚦"}, {"road", "🛣️"}, {"tunnel", "=tunnel"},
    {"bridge", "🌉"}, {"petrol pump", "⛽"}, {"petrol", "⛽"}, {"tyre", "🛞"}, {"wheel", "🛞"},
    {"steering", "=steering wheel"}, {"steering wheel", "=steering wheel"}, {"headlight", "=headlight"},
    {"head light", "=headlight"}, {"jack", "=car jack"}, {"car jack", "=car jack"}, {"wiper", "=wiper"},
    {"seat belt", "=seat belt"}, {"road roller", "=road roller"}, {"car wash", "🚗 🫧"}, {"helmet", "⛑️"}, {"vehicle", "🚗 🚌"}, {"parachute", "🪂"},
    // the body
    {"eye", "👁️"}, {"eyes", "👀"}, {"ear", "👂"}, {"ears", "👂"}, {"nose", "👃"}, {"mouth", "👄"},
    {"lips", "👄"}, {"tongue", "👅"}, {"tooth", "🦷"}, {"teeth", "🦷"}, {"hand", "✋"}, {"hands", "👐"},
    {"finger", "☝️"}, {"thumb", "👍"}, {"leg", "🦵"}, {"knee", "🦵"}, {"foot", "🦶"}, {"feet", "🦶"},
    {"toes", "🦶"}, {"arm", "💪"}, {"elbow", "=elbow"}, {"head", "🙂"}, {"face", "🙂"}, {"forehead", "=forehead"},
    {"chin", "=chin"}, {"cheeks", "=cheeks"}, {"hair", "💇"}, {"brain", "🧠"}, {"lungs", "🫁"}, {"bones", "🦴"},
    {"bone", "🦴"}, {"skull", "=skull"}, {"kidney", "=kidney"}, {"rib cage", "🩻"}, {"x ray", "🩻"}, {"body", "🧍"},
    {"skin", "✋"}, {"nail", "💅"}, {"muscle", "💪"}, {"blood", "🩸"},
    // people
    {"boy", "👦"}, {"girl", "👧"}, {"man", "👨"}, {"woman", "👩"}, {"lady", "👩"}, {"baby", "👶"},
    {"child", "🧒"}, {"kid", "🧒"}, {"teen", "🧑"}, {"adult", "🧑"}, {"elder", "🧓"}, {"old", "🧓"},
    {"toddler", "🧒"}, {"mother", "👩"}, {"mom", "👩"}, {"father", "👨"}, {"dad", "👨"},
    {"grandmother", "👵"}, {"grandfather", "👴"}, {"brother", "👦"}, {"sister", "👧"}, {"uncle", "👨"},
    {"aunt", "👩"}, {"king", "🤴"}, {"queen", "👸"}, {"family", "👪"}, {"doctor", "🧑‍⚕️"},
    {"nurse", "🧑‍⚕️"}, {"teacher", "🧑‍🏫"}, {"farmer", "🧑‍🌾"}, {"fireman", "🧑‍🚒"},
    {"police", "👮"}, {"policeman", "👮"}, {"postman", "🧑 ✉️"}, {"barber", "💇 ✂️"}, {"tailor", "🧑 🪡"},
    {"mechanic", "🧑‍🔧"}, {"cook", "🧑‍🍳"}, {"chef", "🧑‍🍳"}, {"sweeper", "🧑 🧹"}, {"pilot", "🧑‍✈️"},
    {"painter", "🧑‍🎨"}, {"singer", "🧑‍🎤"}, {"astronaut", "🧑‍🚀"}, {"student", "🧑‍🎓"},
    {"clown", "🤡"}, {"soldier", "💂"}, {"friend", "🧑‍🤝‍🧑"}, {"people", "🧑‍🤝‍🧑"},
    // clothes and things worn
    {"shirt", "👕"}, {"t shirt", "👕"}, {"tshirt", "👕"}, {"pants", "👖"}, {"jeans", "👖"},
    {"trousers", "👖"}, {"dress", "👗"}, {"frock", "👗"}, {"skirt", "👗"}, {"sweater", "🧥#red"},
    {"coat", "🧥"}, {"jacket", "🧥"}, {"raincoat", "🧥#yellow"}, {"rain coat", "🧥#yellow"}, {"cap", "🧢"},
    {"hat", "👒"}, {"winter cap", "🧢#red"}, {"muffler", "🧣"}, {"scarf", "🧣"}, {"gloves", "🧤"},
    {"winter gloves", "🧤"}, {"socks", "🧦"}, {"shocks", "🧦"}, {"sock", "🧦"}, {"shoe", "👟"},
    {"shoes", "👟"}, {"gumboot", "👢"}, {"gumboots", "👢"}, {"boot", "👢"}, {"boots", "👢"},
    {"sandal", "👡"}, {"slipper", "🩴"}, {"tie", "👔"}, {"glasses", "👓"}, {"spectacles", "👓"},
    {"sunglasses", "🕶️"}, {"purse", "👛"}, {"bag", "👜"}, {"school bag", "🎒"}, {"uniform", "👔"},
    {"vest", "🎽"}, {"ring", "💍"}, {"bangle", "=bangle"}, {"earrings", "=earrings"}, {"necklace", "📿"},
    {"crown", "👑"}, {"ribbon", "🎀"}, {"umbrella", "☂️"}, {"cloth", "👕"}, {"clothes", "👕 👖"},
    {"woolly", "🧶"}, {"kurta", "👕"}, {"saree", "=saree"}, {"sari", "=saree"}, {"lipstick", "💄"},
    // home and school
    {"bed", "🛏️"}, {"sofa", "🛋️"}, {"chair", "🪑"}, {"door", "🚪"}, {"window", "🪟"}, {"house", "🏠"},
    {"home", "🏠"}, {"lamp", "=lamp"}, {"bulb", "💡"}, {"diya", "🪔"}, {"tv", "📺"}, {"television", "📺"},
    {"tv display", "📺"}, {"brick", "🧱"}, {"trident", "🔱"}, {"indian flag", "🇮🇳"}, {"bow arrow", "🏹"}, {"mat", "=mat"}, {"hanky", "=hanky"}, {"handkerchief", "=hanky"}, {"eraser", "=eraser"},
    {"rubber", "=eraser"}, {"intestine", "=intestine"}, {"intestines", "=intestine"}, {"see eye", "👀"}, {"shower bathroom", "🚿"}, {"boat river", "⛵"},
    {"football playground", "⚽"}, {"paper plane", "=paper plane"}, {"paper airoplane", "=paper plane"}, {"top", "=spinning top"}, {"spinning top", "=spinning top"}, {"bath bucket", "🪣"},
    {"lemon plant", "🌳&🍋@0.35"}, {"strawberry plant", "🌿&🍓@0.5"}, {"tomato plant", "🌿&🍅@0.45"},
    {"banana plant", "🌴&🍌@0.4"}, {"clock", "🕰️"}, {"alarm", "⏰"}, {"watch", "⌚"}, {"phone", "📱"},
    {"mobile", "📱"}, {"telephone", "☎️"}, {"computer", "💻"}, {"laptop", "💻"}, {"keyboard", "⌨️"},
    {"radio", "📻"}, {"camera", "📷"}, {"bucket", "🪣"}, {"broom", "🧹"}, {"soap", "🧼"}, {"sponge", "🧽"},
    {"spongue", "🧽"}, {"toothbrush", "🪥"}, {"tooth brush", "🪥"}, {"brush", "🪥"}, {"brushing", "🪥"},
    {"comb", "🪮"}, {"mirror", "🪞"}, {"basket", "🧺"}, {"bathtub", "🛁"}, {"bath tub", "🛁"},
    {"bath", "🛁"}, {"bathing", "🛁"}, {"shower", "🚿"}, {"toilet", "🚽"}, {"tap", "=tap"}, {"sink", "🚰"},
    {"key", "🔑"}, {"lock", "🔒"}, {"scissors", "✂️"}, {"pencil", "✏️"}, {"pen", "🖊️"}, {"crayon", "🖍️"},
    {"crayons", "🖍️"}, {"ruler", "📏"}, {"scale", "📏"}, {"book", "📖"}, {"books", "📚"},
    {"notebook", "📓"}, {"paper", "📄"}, {"newspaper", "📰"}, {"envelope", "✉️"}, {"letter", "✉️"},
    {"gift", "🎁"}, {"balloon", "🎈"}, {"kite", "🪁"}, {"ball", "⚽"}, {"football", "⚽"}, {"cricket", "🏏"},
    {"cricket ball", "=cricket ball"}, {"hockey", "🏑"}, {"yoyo", "🪀"}, {"doll", "🪆"}, {"teddy", "🧸"},
    {"teddy bear", "🧸"}, {"toy", "🧸"}, {"drum", "🥁"}, {"guitar", "🎸"}, {"violin", "🎻"}, {"flute", "🪈"},
    {"tabla", "🪘"}, {"piano", "🎹"}, {"trumpet", "🎺"}, {"bell", "🔔"}, {"horn", "📯"}, {"dice", "🎲"},
    {"puzzle", "🧩"}, {"slide", "🛝"}, {"swing", "=swing"}, {"globe", "🌍"}, {"map", "🗺️"},
    {"compass", "🧭"}, {"magnet", "🧲"}, {"battery", "🔋"}, {"hammer", "🔨"}, {"screwdriver", "🪛"},
    {"spanner", "🔧"}, {"wrench", "🔧"}, {"toolbox", "🧰"}, {"saw", "🪚"}, {"axe", "🪓"}, {"ladder", "🪜"},
    {"rope", "🪢"}, {"needle", "🪡"}, {"thread", "🧵"}, {"yarn", "🧶"}, {"wool", "🧶"}, {"button", "=button"},
    {"pin", "📌"}, {"torch", "🔦"}, {"candle", "🕯️"}, {"fire", "🔥"}, {"stone", "🪨"}, {"rock", "🪨"},
    {"feather", "🪶"}, {"quill", "🪶"}, {"shell", "🐚"}, {"conch", "=conch"}, {"shankh", "=conch"}, {"sand", "🏖️"}, {"sand castle", "🏰"},
    {"castle", "🏰"}, {"tent", "⛺"}, {"igloo", "=igloo"}, {"hut", "🛖"}, {"india", "🇮🇳"}, {"zoo", "🦁 🦒"},
    {"zip", "=zip"}, {"vase", "🏺"}, {"pot", "=pot"}, {"jug", "🫗"}, {"jar", "🫙"}, {"kettle", "🫖"},
    {"mug", "☕"}, {"cup", "☕"}, {"glass", "🥛"}, {"bottle", "=bottle"}, {"plate", "🍽️"}, {"bowl", "🥣"},
    {"spoon", "🥄"}, {"fork", "🍴"}, {"knife", "🔪"}, {"pan", "🍳"}, {"cooker", "=pressure cooker"},
    {"pressure cooker", "=pressure cooker"}, {"stove", "=stove"}, {"gas", "=gas cylinder"}, {"gas bottle", "=gas cylinder"}, {"gas bottel", "=gas cylinder"}, {"gas cylinder", "=gas cylinder"},
    {"heater", "=heater"}, {"can", "🥫"}, {"box", "📦"}, {"nest", "🪺"}, {"ink", "=ink"}, {"anchor", "⚓"},
    {"cane", "🦯"}, {"zipper", "=zip"}, {"flag", "🚩"}, {"coin", "🪙"}, {"money", "💰"}, {"cart", "🛒"},
    {"trolley", "🛒"}, {"ticket", "🎟️"}, {"medicine", "💊"}, {"stethoscope", "🩺"}, {"syringe", "💉"},
    {"shovel", "=spade"}, {"spade", "=spade"}, {"watering can", "=watering can"}, {"pichkari", "🔫"}, {"pichkrai", "🔫"},
    {"water gun", "🔫"}, {"headphone", "🎧"}, {"headphones", "🎧"}, {"bench", "=bench"}, {"desk", "🪑"},
    {"blackboard", "=blackboard"}, {"board", "=blackboard"}, {"board school", "=blackboard"}, {"chalk", "🖍️#white"}, {"sharpener", "=sharpener"},
    {"crayon box", "🖍️"}, {"quilt", "=quilt"}, {"blanket", "=quilt"}, {"tray", "=tray"}, {"dustbin", "🗑️"},
    {"cleaning", "🧹"}, {"carrom", "🎯"}, {"xylophone", "=xylophone"}, {"whistle", "=whistle"}, {"robot", "🤖"},
    {"joker", "🃏"}, {"candy floss", "🍭"}, {"lollipop", "🍭"}, {"paint", "🎨"}, {"colours", "🎨"},
    {"envelop", "✉️"}, {"post", "📮"}, {"letterbox", "📮"}, {"iron", "=iron"},
    // sky, weather and places
    {"rainbow", "🌈"}, {"sun", "☀️"}, {"moon", "🌙"}, {"star", "⭐"}, {"cloud", "☁️"}, {"rain", "🌧️"},
    {"rainy", "🌧️"}, {"snow", "❄️"}, {"snowman", "⛄"}, {"snow man", "⛄"}, {"lightning", "⚡"},
    {"thunder", "⛈️"}, {"wind", "🌬️"}, {"windy", "🌬️"}, {"sky", "🌤️"}, {"earth", "🌍"}, {"planet", "🪐"},
    {"saturn", "🪐"}, {"mars", "🌑#red"}, {"jupiter", "🌕#orange"}, {"venus", "🌕#yellow"},
    {"mercury", "🌑#grey"}, {"uranus", "🌑#blue"}, {"neptune", "🌑#blue"}, {"pluto", "🌑#grey"},
    {"summer", "☀️"}, {"winter", "❄️"}, {"spring", "🌸"}, {"autumn", "🍂"}, {"night", "🌙"}, {"day", "☀️"},
    {"school", "🏫"}, {"hospital", "🏥"}, {"shop", "🏪"}, {"temple", "🛕"}, {"park", "🏞️"},
    {"garden", "🌷 🌳"}, {"playground", "🛝"}, {"ground", "🏟️"}, {"school ground", "🏫"}, {"river", "=river"}, {"gate", "=gate"},
    {"mountain", "⛰️"}, {"hills", "⛰️"}, {"hill", "⛰️"}, {"sea", "🌊"}, {"ocean", "🌊"}, {"wave", "🌊"},
    {"beach", "🏖️"}, {"desert", "🏜️"}, {"farm", "🚜"}, {"forest", "🌲"}, {"jungle", "🌴"},
    {"bathroom", "🛁"}, {"kitchen", "🍳"}, {"crossing", "🚸"}, {"signboard", "🪧"}, {"sign", "🪧"},
    {"post office", "🏤"}, {"volcano", "🌋"}, {"island", "🏝️"}, {"city", "🏙️"}, {"village", "🛖"},
    {"well", "=well"}, {"kennel", "🐕 🏠"}, {"den", "🦁 ⛰️"}, {"stable", "🐎 🏠"}, {"cage", "🐦 🔒"},
    {"hive", "🍯 🐝"}, {"shed", "🐄 🏠"}, {"garage", "🚗 🏠"}, {"roof", "=roof"}, {"floor", "🟫"},
    {"fountain", "⛲"}, {"tornado", "🌪️"}, {"ice", "🧊"}, {"water drop", "💧"}, {"drop", "💧"},
    // festivals and feelings
    {"diwali", "🪔"}, {"holi", "🎨"}, {"christmas", "🎄"}, {"xmas", "🎄"}, {"rakhi", "🎀"},
    {"birthday", "🎂"}, {"party", "🎉"}, {"happy", "😀"}, {"sad", "😢"}, {"smiley", "😊"}, {"smile", "😊"},
    {"angry", "😠"}, {"cry", "😭"}, {"laugh", "😂"}, {"sleep", "😴"}, {"happysymball", "😀"},
    {"happysymbol", "😀"}, {"sadsymball", "😢"}, {"symbol sad", "😢"}, {"love", "❤️"},
    // senses and doing
    {"taste", "👅"}, {"smell", "👃"}, {"hear", "👂"}, {"listen", "👂"}, {"see", "👀"}, {"touch", "✋"},
    {"eat", "😋"}, {"run", "🏃"}, {"walk", "🚶"}, {"dance", "💃"}, {"swim", "🏊"}, {"read", "📖"},
    {"write", "✍️"}, {"play", "⚽"}, {"jump", "🤸"}, {"cooking", "🍳"}, {"washing", "🧼"},
    // opposites and ideas, alone
    {"hot", "🔥"}, {"cold", "❄️"}, {"wet", "💦"}, {"dry", "🏜️"}, {"rough", "🪨"}, {"smooth", "🫧"},
    {"soft", "🧸"}, {"hard", "🪨"}, {"heavy", "🏋️"}, {"light", "🪶"}, {"fat", "🐘"}, {"thin", "🦒"},
    {"sour", "🍋"}, {"bitter", "🥒"}, {"salty", "🧂"}, {"up", "⬆️"}, {"down", "⬇️"}, {"left", "⬅️"},
    {"right", "➡️"}, {"straight", "⬆️"}, {"big", "🐘"}, {"small", "🐜"}, {"tall", "🦒"}, {"new", "✨"},
    {"fast", "🐆"}, {"slow", "🐌"}, {"loud", "📢"}, {"quiet", "🤫"}, {"clean", "🧼"}, {"dirty", "💩"},
    {"arrow", "➡️"}, {"time", "🕰️"}, {"music", "🎵"}, {"sound", "🔊"}, {"germs", "🦠"}, {"germ", "🦠"},
    // opposites as pairs
    {"near far", "🌳 🌳@0.4"}, {"far near", "🌳@0.4 🌳"}, {"big small", "🐘 🐁"}, {"small big", "🐁 🐘"},
    {"tall short", "🦒 🐕"}, {"tall sort", "🦒 🐕"}, {"short tall", "🐕 🦒"}, {"long short", "🐍 🪱"},
    {"heavy light", "🐘 🪶"}, {"light heavy", "🪶 🐘"}, {"hot cold", "🔥 🧊"}, {"cold hot", "🧊 🔥"},
    {"full empty", "🥛 🫙"}, {"empty full", "🫙 🥛"}, {"open close", "📖 📕"}, {"close open", "📕 📖"},
    {"wet dry", "💦 🏜️"}, {"dry wet", "🏜️ 💦"}, {"up down", "⬆️ ⬇️"}, {"happy sad", "😀 😢"},
    {"sad happy", "😢 😀"}, {"day night", "☀️ 🌙"}, {"hard soft", "🪨 🧸"}, {"soft hard", "🧸 🪨"},
    {"fat thin", "🐘 🦒"}, {"thin fat", "🦒 🐘"}, {"fast slow", "🐆 🐌"}, {"slow fast", "🐌 🐆"},
    {"in out", "🐦 🪺"}, {"front back", "🧍 🚶"}, {"left right", "⬅️ ➡️"}, {"clean dirty", "🧼 💩"},
    {"old new", "🧓 👶"}, {"young old", "👶 🧓"},
    // things the words of a phrase name together
    {"in", "📦&🧸@0.6"}, {"out", "🧸 📦"}, {"long", "✏️"}, {"short", "✏️@0.5"}, {"pillow", "=pillow"},
    {"root", "=roots"}, {"seeded", "🍉"}, {"seedless", "🍌"}, {"stem", "=stem"}, {"towel", "=towel"},
    {"boy body", "🧍"}, {"boy hand", "✋"}, {"boy leg", "🦵"}, {"boy face", "👦"}, {"girl body", "🧍‍♀️"},
    {"girl hand", "✋"}, {"girl leg", "🦵"}, {"girl face", "👧"}, {"coffee beans", "🫘#brown"},
    {"lemon juice", "🧃#yellow"}, {"dry towel", "=towel"}, {"wet towel", "=wet towel"}, {"dry leaf", "🍂"}, {"dry cloth", "👕"},
    {"wet cloth", "👕 💦"}, {"jet", "🛩️"}, {"net", "🥅"}, {"question", "❓"}, {"above", "⬆️"}, {"below", "⬇️"}, {"under", "⬇️"}, {"far", "🌳@0.35"}, {"near", "🌳"}, {"close", "📕"},
    {"open", "📖"}, {"front", "🧍"}, {"back", "🚶"}, {"cupboard", "=cupboard"}, {"wardrobe", "=cupboard"}, {"float", "🛟"}, {"raw", "🥭#green"}, {"ripe", "🥭"}, {"earth worm", "🪱"}, {"dot", "🔵"}, {"dots", "🔵"}, {"fan", "🪭"}, {"full moon", "🌕"}, {"half moon", "🌓"}, {"star fish", "⭐#orange"},
    {"post box", "📮"}, {"sea bed", "🐚 🐠"}, {"zebra crossing", "🚸"}, {"hot air balloon", "=hot air balloon"},
    {"in box", "📦&🧸@0.6"}, {"out box", "🧸 📦"}, {"in cage", "🪺&🐦@0.6"}, {"out cage", "🐦 🪺"},
    {"in out", "📦&🧸@0.6 🧸 📦"}, {"long pencil", "✏️"}, {"short pencil", "✏️@0.5"}, {"long snake", "🐍"},
    {"short snake", "🐍@0.5"}, {"short puppy", "🐶@0.6"}, {"short tree", "🌳@0.55"}, {"tall tree", "🌳"},
    {"tall giraffe", "🦒"}, {"woolly cap", "🧢#red"}, {"hockey stick", "🏑"}, {"one oclock", "🕐"},
    {"five oclock", "🕔"}, {"seven oclock", "🕖"}, {"nine oclock", "🕘"}, {"front back", "🧍 🧍#blue"},
};
// clang-format on

// How many a count word asks for.
struct Count {
    // Compared exactly and only as a single word, with no singular tried, which is why "lots" is
    // listed with its s.
    const char* word;
    // Values above 1 end up as a "*n" mark in thingOf(); 1 leaves the picture plain.
    int n;
};
// The vague words have fixed numbers, so "Many_Apples" gives the same six apples on every run. A
// phrase in kWords that begins with a count word is matched first: "one oclock" is a clock face
// and sets no count.
constexpr Count kCounts[] = {{"one", 1},  {"two", 2},  {"three", 3}, {"four", 4}, {"five", 5},   {"six", 6},
                             {"seven", 7}, {"eight", 8}, {"nine", 9}, {"ten", 10}, {"many", 6}, {"few", 3},
                             {"pair", 2},  {"some", 4}, {"lots", 8},  {"group", 5}};

// kWords as a sorted map, built on the first call and constant from then on. lookUp() hands out
// pointers to the values and Named stores them, which holds because the map lives until the
// program ends and is not changed. If entries were ever added or removed at run time, those
// pointers would need another look.
const std::map<std::string, std::string, std::less<>>& dictionary() {
    static const std::map<std::string, std::string, std::less<>> words = [] {
        std::map<std::string, std::string, std::less<>> m;
        // emplace() leaves an existing key alone, so when a word is listed twice the entry higher
        // up in kWords counts. To change what a word shows, edit its first entry; a second one
        // further down has no effect.
        for (const Word& w : kWords) m.emplace(w.word, w.emoji);
        return m;
    }();
    return words;
}

// A name or caption as lower-case words: the extension dropped, split at
// underscores, dashes, dots, spaces, digits and lower-to-upper changes ("IceCream_Cone" -> ice cream cone).
std::vector<std::string> wordsOf(std::string_view text) {
    // The endings are tried in this order, each once and in lower case only. "a.jpg.png" loses
    // both, while "a.png.jpg" loses just the last and keeps "png" as a word. The size test leaves
    // a text that is nothing but an extension as it is.
    for (const char* ext : {".png", ".jpg"})
        if (text.size() > 4 && text.substr(text.size() - 4) == ext) text.remove_suffix(4);
    std::vector<std::string> words;
    std::string word;
    // Ends the word being gathered. The empty test lets several separators in a row, or one at the
    // start, pass without adding an empty word, which would upset the callers that go by the
    // number of words.
    auto flush = [&] {
        if (!word.empty()) words.push_back(word);
        word.clear();
    };
    for (size_t i = 0; i < text.size(); ++i) {
        // The character functions are undefined for negative values, and a plain char can be
        // negative for the bytes of non-ASCII text, hence the cast here and on the previous
        // character below.
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (std::isalpha(c)) {
            // A capital starts a new word only after a lower-case letter, so "IceCream" splits in
            // two but "TV" stays whole, and so does "TVSet", as "tvset". The test on i keeps the
            // look back inside the text.
            if (std::isupper(c) && i > 0 && std::islower(static_cast<unsigned char>(text[i - 1]))) flush();
            word += static_cast<char>(std::tolower(c));
        } else if (c == '\'') {
            // An apostrophe is dropped without ending the word: "O'Clock" becomes "oclock", the
            // spelling the clock phrases in kWords use.
            continue;
        } else {
            // Digits end a word and are not kept, so "Cat12" gives just "cat" and "2D" gives "d",
            // which shown() discards.
            flush();
        }
    }
    // The last word has no separator after it to push it.
    flush();
    return words;
}

// The entry for a word or phrase, trying its singular when the plural is not listed.
const std::string* lookUp(const std::string& key) {
    // The exact key goes first so that a plural with its own meaning keeps it: "glasses" finds the
    // spectacles here, where cutting "es" would have led to "glass". The same step serves "books"
    // and "eyes", which have other pictures than "book" and "eye".
    const auto& d = dictionary();
    if (auto it = d.find(key); it != d.end()) return &it->second;
    // Gives a pointer into the dictionary, or null so that the next ending can be tried.
    auto tryKey = [&](const std::string& k) -> const std::string* {
        auto it = d.find(k);
        return it != d.end() ? &it->second : nullptr;
    };
    // "cherries" loses three letters and gains a y: "cherry". A miss falls through to the shorter
    // endings: "cookies" gives "cooky", then "cooki", and is found at last as "cookie".
    if (key.size() > 3 && key.ends_with("ies"))
        if (const std::string* e = tryKey(key.substr(0, key.size() - 3) + "y")) return e;
    // This must come before the plain s: "tomatoes" becomes "tomato" here. Words whose singular
    // ends in e miss and go on, as "horses" does: "hors" is not listed, "horse" is found below.
    if (key.size() > 3 && key.ends_with("es"))
        if (const std::string* e = tryKey(key.substr(0, key.size() - 2))) return e;
    // Only the end of the key is cut, so in a phrase just the last word can be plural: "mango
    // trees" finds "mango tree", but "mangoes tree" is not turned into it.
    if (key.size() > 2 && key.ends_with("s"))
        if (const std::string* e = tryKey(key.substr(0, key.size() - 1))) return e;
    // Null means the word names nothing; namedBy() then skips it and thingOf() leaves its result
    // empty.
    return nullptr;
}

// The entries the words name, phrase by phrase, the longest first ("ice cream cone" before "ice cream" before
// "ice"); a colour or count word is set aside as the tint or count of the thing beside it.
struct Named {
    // Pointers into dictionary(), in the order the words stand in the name. The same picture may
    // occur twice, and thingsNamed() removes the repeats.
    std::vector<const std::string*> entries;
    // The first colour word that no phrase used up, as written in lower case; empty when there is
    // none.
    std::string tint;
    // The last count word that no phrase used up, or 0 when there is none. "two_three_cats"
    // therefore asks for three.
    int count = 0;
};

// Walks the words once from left to right and takes the longest phrase that starts at each
// position. For "Two_Red_Buses", "two red buses" and "two red" are not listed, so "two" sets the
// count to 2; "red buses" is not listed, so "red" becomes the tint; "buses" then finds "bus". A
// word that is no entry, colour or count is passed over silently.
Named namedBy(const std::vector<std::string>& w) {
    Named named;
    // The step is at the end of the body, since a phrase may use up one to three words.
    for (size_t i = 0; i < w.size();) {
        // The longest phrase first: "ice cream cone" before "ice cream" before "ice".
        size_t used = 0;
        // Null doubles as "nothing found yet" and keeps the search for shorter phrases going.
        const std::string* entry = nullptr;
        // Starts at three words, or fewer near the end of the name, so that w[i + k] stays in
        // range. A phrase of four words in kWords would not be found unless this limit is raised.
        // len is unsigned, and testing for at least 1 ends the loop at 0, before another step down
        // could wrap round.
        for (size_t len = std::min<size_t>(3, w.size() - i); len >= 1 && !entry; --len) {
            std::string key = w[i];
            // Joined with single spaces, the way the keys of kWords are written.
            for (size_t k = 1; k < len; ++k) key += " " + w[i + k];
            // A colour word is the tint of the thing beside it, unless a phrase holds it ("green apple").
            if (len == 1) {
                // tintColour() wants somewhere to put the colour; here only its answer counts,
                // since the tint is kept as a word.
                Rgb unused;
                // The colour test stands before lookUp(), so a word that is both, like "orange",
                // is a tint at this point and "Orange_Cat" has the cat as its first thing.
                // thingOf() turns it back into the fruit when nothing else was named.
                if (tintColour(key, unused)) break;
                bool isCount = false;
                for (const Count& c : kCounts)
                    if (key == c.word) {
                        // A later count word overwrites an earlier one, unlike a tint, where the
                        // first one stays.
                        named.count = c.n;
                        isCount = true;
                    }
                // Leaves the length loop with no entry, so a count word does not become a thing of
                // its own.
                if (isCount) break;
            }
            entry = lookUp(key);
            // Remembers how many words the phrase took; it stays 0 for a colour, a count or an
            // unknown word.
            if (entry) used = len;
        }
        if (entry) {
            named.entries.push_back(entry);
        } else {
            Rgb unused;
            // The colour is tested again because the loop above leaves the same way for colours,
            // counts and unknown words. Keeping the first one means "Red_Blue_Ball" is tinted red.
            if (tintColour(w[i], unused) && named.tint.empty()) named.tint = w[i];
        }
        // At least one word is used up in each round, even when nothing matched; without the 1 the
        // loop would not end.
        i += used ? used : 1;
    }
    return named;
}

} // namespace

// Lists the things of a name in order, each once, without tint or count. Repeats are judged by the
// entry's text, not by the word, so "Mobile_Phone" gives one phone, both words having the same
// picture. A composed entry such as that of "fruit" stays a single string. The list is empty when
// no word is known.
std::vector<std::string> thingsNamed(std::string_view words) {
    std::vector<std::string> all;
    // The loop's own reference to the entries member keeps the temporary Named alive until the
    // loop is done. Fetching the entries through a function that returns a reference would not do
    // that.
    for (const std::string* e : namedBy(wordsOf(words)).entries)
        if (std::find(all.begin(), all.end(), *e) == all.end()) all.push_back(*e);
    return all;
}

// The first thing the words name, with their tint and count written behind it. "Many_Apples" gives
// the apple followed by "*6", "Two_Red_Buses" the bus followed by "#red*2". Later things in the
// name are ignored; use thingsNamed() to get them all.
std::string thingOf(std::string_view words) {
    const Named named = namedBy(wordsOf(words));
    // A copy, because marks may be appended below and the dictionary's own text has to stay as it
    // is.
    std::string found = named.entries.empty() ? std::string() : *named.entries.front();
    std::string tint = named.tint;
    const int count = named.count;
    // A colour word alone that is a thing as well ("Orange") is the thing.
    if (found.empty() && !tint.empty())
        if (const std::string* e = lookUp(tint)) {
            found = *e;
            // The colour word has been used as the thing, so it must not tint it as well. A count
            // is still kept: "Two_Orange" gives the orange followed by "*2".
            tint.clear();
        }
    // Nothing was named, or the words held just a count: "Five" alone has no picture to multiply.
    // showing() reads the empty string as a sign to leave the recipe alone.
    if (found.empty()) return {};
    // A count or a colour changes a single picture of the set only; a composed entry or a drawing stays as it is.
    if (!found.starts_with('=') && found.find(' ') == std::string::npos && found.find_first_of("*#") == std::string::npos) {
        if (!tint.empty() && found == "⚽") found = "🏀"; // a football's black and white take no tint
        // The tint goes on before the count, so a picture with both reads "#red*2".
        if (!tint.empty()) found.append("#").append(tint);
        // 0 stands for no count word and 1 for "one"; neither needs a mark.
        if (count > 1) found.append("*").append(std::to_string(count));
    }
    return found;
}

namespace {

struct ShapeWord {
    // Compared as it stands, without the singular that lookUp() would try, so plurals and other
    // spellings need a line of their own, as "pyramids" and "tabel" have.
    const char* word;
    Shape shape;
};
// shown() looks here before it turns to the dictionary, and only when a single word is left after
// colours are taken out. "Star" is therefore the shape there, while showing() finds the star's
// emoji in kWords, and "star fish", being two words, goes on to the dictionary.
constexpr ShapeWord kShapeWords[] = {
    {"circle", Shape::Circle},     {"square", Shape::Square},       {"rectangle", Shape::Rectangle},
    {"ractangle", Shape::Rectangle}, {"triangle", Shape::Triangle}, {"star", Shape::Star},
    {"heart", Shape::Heart},       {"oval", Shape::Oval},           {"diamond", Shape::Diamond},
    {"pentagon", Shape::Pentagon}, {"hexagon", Shape::Hexagon},     {"haxagone", Shape::Hexagon},
    {"semicircle", Shape::Semicircle}, {"cube", Shape::Cube},       {"cone", Shape::Cone},
    {"cylinder", Shape::Cylinder}, {"sphere", Shape::Sphere},       {"pyramid", Shape::Pyramid},
    {"pyramids", Shape::Pyramid}, {"table", Shape::Table}, {"tabel", Shape::Table},
};
// Glasses the set has no picture of, by their words in any order.
struct GlassWords {
    const char* a;
    // Empty for an entry that is matched by one word alone; it must not be null, as its first
    // character is read.
    const char* b;
    Shape shape;
};
// Words must match exactly and in number, so "full" alone and "full" beside "glass" are separate
// lines. "half" with "full" is the half glass, whichever comes first. The doors share the table so
// that shown() and showing() can both find them through standIn().
constexpr GlassWords kGlasses[] = {{"glass", "empty", Shape::GlassEmpty},
                                   {"glass", "half", Shape::GlassHalf},
                                   {"glass", "full", Shape::GlassFull},
                                   {"half", "full", Shape::GlassHalf},
                                   {"empty", "", Shape::GlassEmpty},
                                   {"half", "", Shape::GlassHalf},
                                   {"full", "", Shape::GlassFull},
                                   {"close", "door", Shape::DoorClosed},
                                   {"closed", "door", Shape::DoorClosed},
                                   {"open", "door", Shape::DoorOpen}};

// A stand-in the generator draws for two words no set picture shows (an open door, a half-full glass).
Shape standIn(const std::vector<std::string>& rest) {
    for (const GlassWords& g : kGlasses) {
        // Either order will do, "Door_Open" as well as "Open_Door", but a third word spoils the
        // match.
        const bool pair = rest.size() == 2 && ((rest[0] == g.a && rest[1] == g.b) || (rest[0] == g.b && rest[1] == g.a));
        // The test for an empty second word keeps a lone "glass" from matching the first line of
        // the table; it ends as None and gets its picture from the dictionary.
        if (pair || (rest.size() == 1 && !*g.b && rest[0] == g.a)) return g.shape;
    }
    // Also the answer for an empty list.
    return Shape::None;
}

} // namespace

Recipe shown(Recipe r, Rgb shapeColour, std::string_view words) {
    // The given words come first, then the recipe's text, then its name. This is a view that may
    // point into r itself, so it must not be read once r has been moved from.
    const std::string_view said = words.empty() ? std::string_view(r.text.empty() ? r.name : r.text) : words;
    std::vector<std::string> rest;
    Rgb colour{};
    bool coloured = false;
    const std::vector<std::string> all = wordsOf(said);
    for (const std::string& w : all) {
        Rgb c;
        // "Orange" alone is the fruit; a colour card says so with showingColour().
        if (tintColour(w, c) && !(w == "orange" && all.size() == 1)) {
            // The first colour word counts, the same choice namedBy() makes for a tint.
            if (!coloured) colour = c;
            coloured = true;
        } else if (w != "d" && w != "pic") { // "Circle 2D"
            // What is left decides the case below by its number of words, so a filler word kept
            // here would stop "Circle 2D" from being a circle.
            rest.push_back(w);
        }
    }
    // "SemiCircle" and "semi_circle" both arrive as two words, and the shape table is read with
    // one word only, so they are joined before it is searched.
    if (rest.size() == 2 && rest[0] == "semi" && rest[1] == "circle") rest = {"semicircle"};
    if (rest.size() == 1)
        for (const ShapeWord& s : kShapeWords)
            if (rest[0] == s.word) return showingShape(std::move(r), s.shape, coloured ? colour : shapeColour);
    // Reached when every word was a colour or a filler. With no words at all coloured is false,
    // and the recipe goes on to the steps below.
    if (rest.empty() && coloured) return showingColour(std::move(r), colour);
    if (const Shape s = standIn(rest); s != Shape::None) return showingShape(std::move(r), s, shapeColour);
    // r is copied here, not moved: said may look into its text or name, and r is needed again
    // below. The full text is passed, colour words included, so that thingOf() can tint the
    // picture.
    Recipe named = showing(r, said);
    // A text that names nothing stays unnamed: the file name's words are the family's ("car_jigso_Game_16" is a
    // headlight, not a car).
    if (named.shows != Shows::Drawing || !words.empty() || !r.text.empty()) return named;
    // The name is copied out first because r is moved into the call while showing() reads the
    // words through a view; a view of r.name itself could be left pointing at a moved string.
    const std::string name = r.name;
    return showing(std::move(r), name);
}

// Gives the recipe the first thing its words name, or returns it unchanged if they name nothing,
// which shown() detects by its still being a Drawing. Unlike shown() it does not look for shape
// words or colour cards. An empty words argument falls back on the recipe's text and then its
// name.
Recipe showing(Recipe r, std::string_view words) {
    const std::string_view said = words.empty() ? std::string_view(r.text.empty() ? r.name : r.text) : words;
    // "corvel_open_Door": the generator's door, as the house opens it
    std::vector<std::string> rest;
    // Other words are left out of the list, so a name with more in it than the door still matches,
    // where standIn() in shown() would fail on the third word. Without this step
    // "corvel_open_Door" would show the book that stands for "open", the first entry found.
    for (const std::string& w : wordsOf(said))
        if (w == "door" || w == "open" || w == "close" || w == "closed") rest.push_back(w);
    if (rest.size() == 2)
        if (const Shape s = standIn(rest); s == Shape::DoorClosed || s == Shape::DoorOpen) {
            r.kind = Kind::Shape; // a door stands on its own, on the house or among the answers, not on a card
            return showingShape(std::move(r), s, {});
        }
    // The result is a string of its own, so r can be moved below although said may have pointed
    // into it.
    const std::string look = thingOf(said);
    // Handing r back untouched leaves whatever it already showed in place.
    if (look.empty()) return r;
    return showingEmoji(std::move(r), look);
}

} // namespace pictures
