<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Animals</name>
    <message>
        <source>brown crab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blue big-eyed creature with yellow feet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>red creature in a cyan hood</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yellow fish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>jellyfish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ginger cat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>white cat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>grey and white terrier with a red collar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>black and tan dog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>basset hound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>white rabbit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blue fish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>penguin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>snail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>grey cat with a bushy tail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blue frog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>turtle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>green cartoon frog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>green chameleon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>green snake</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blue butterfly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>earwig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hairy spider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ladybird</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blue beetle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>green alien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blue monster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>brown squirrel with goggles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>amoeba</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pink worm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CareAnswers</name>
    <message>
        <source>I dont want to play right now!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I feel much better thanks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I am not sick!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpSections</name>
    <message>
        <source>General Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You pet will get older as days go bye and he will get bigger the more you feed him. On average he will need to be feed about 5 times in 8 hour day. The reset button under the file menu should only be used as a last ditch thing. If you use the reset you will start again with your pet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feeding Your Pet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your pet like all things needs to eat, when he asks for food simpley press the food button and away you go. Each time you feed your pet he will grow a little bit and soon will be a little fatty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playing With Your Pet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Pet will become bored and lonely from time to time. When this happens you need to play with him. The game you play will be dependant on the choice you have made during the first time the program was run. Instructions for the games are accessable when you play it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When You Need To Clean Your Pet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your pet can be a dirty little boy or girl when it wants to be, and when this happens you must clean its pen. If you dont the pet will become sick, if he becomes sick too often then he will die and you will have to start again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What If Your Pet Is Sick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When your pet is sick he will let you know. If he is sick you must give him the medicine. This will fix him up and he will be happy again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NeedTexts</name>
    <message>
        <source>I&apos;m very hungry!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My play pen has become dirty!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please play with me!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I&apos;m unwell, please care for me!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PetOptions</name>
    <message>
        <source>Sea Life egg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cats And Dogs egg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moxikin 1 egg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reptiles egg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insects egg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Misc. egg</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ToyOptions</name>
    <message>
        <source>Black ball for those pool players.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toy plane for the budding pilots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blocks for the younger pets.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dice for the pets that like a game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marbels for those in it for fun.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is for the naughty pet in all of us.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Toys</name>
    <message>
        <source>dice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Die Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The aim of this game is to guess what the number the die is going to roll. You have 2 choices to make it fair and if you get it right your pet is happy, if not he is sad.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>black eight ball</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Eightball Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The aim of this game is to select which hole the ball is going to go into. You have 2 choices to make it fair and if you win your pet is happy, if not he is sad.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>toy plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Plane Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The aim of this game is to guess which runway is safe for the plane to land on. Choose the first, second or the third and if you are right your pet is happy, if not he is sad.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alphabet blocks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Blocks Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The aim of this game is remeber which blocks appeared and in what order. You then type the order into the box and pressed finish. If you have won then your pet is happy, if not he is sad.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bag of marbles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Marbels Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The aim of this game is to guess which colour marbel is going to be roled next. You have 2 choices to make it fair and if you win your pet is happy, if not he is sad.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bomb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Bomb Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The aim of this game is to stop the bomb&apos;s from going off. In order to do this you must click one of the coloured wires. If you click the right one you have won, if you cliock the wrong one?.................</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
