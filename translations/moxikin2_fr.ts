<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Animals</name>
    <message>
        <source>brown crab</source>
        <translation>crabe brun</translation>
    </message>
    <message>
        <source>blue big-eyed creature with yellow feet</source>
        <translation>créature bleue aux grands yeux et aux pieds jaunes</translation>
    </message>
    <message>
        <source>red creature in a cyan hood</source>
        <translation>créature rouge à capuche cyan</translation>
    </message>
    <message>
        <source>yellow fish</source>
        <translation>poisson jaune</translation>
    </message>
    <message>
        <source>jellyfish</source>
        <translation>méduse</translation>
    </message>
    <message>
        <source>ginger cat</source>
        <translation>chat roux</translation>
    </message>
    <message>
        <source>white cat</source>
        <translation>chat blanc</translation>
    </message>
    <message>
        <source>grey and white terrier with a red collar</source>
        <translation>terrier gris et blanc au collier rouge</translation>
    </message>
    <message>
        <source>black and tan dog</source>
        <translation>chien noir et feu</translation>
    </message>
    <message>
        <source>basset hound</source>
        <translation>basset hound</translation>
    </message>
    <message>
        <source>white rabbit</source>
        <translation>lapin blanc</translation>
    </message>
    <message>
        <source>blue fish</source>
        <translation>poisson bleu</translation>
    </message>
    <message>
        <source>penguin</source>
        <translation>pingouin</translation>
    </message>
    <message>
        <source>snail</source>
        <translation>escargot</translation>
    </message>
    <message>
        <source>grey cat with a bushy tail</source>
        <translation>chat gris à la queue touffue</translation>
    </message>
    <message>
        <source>blue frog</source>
        <translation>grenouille bleue</translation>
    </message>
    <message>
        <source>turtle</source>
        <translation>tortue</translation>
    </message>
    <message>
        <source>green cartoon frog</source>
        <translation>grenouille verte de dessin animé</translation>
    </message>
    <message>
        <source>green chameleon</source>
        <translation>caméléon vert</translation>
    </message>
    <message>
        <source>green snake</source>
        <translation>serpent vert</translation>
    </message>
    <message>
        <source>blue butterfly</source>
        <translation>papillon bleu</translation>
    </message>
    <message>
        <source>earwig</source>
        <translation>perce-oreille</translation>
    </message>
    <message>
        <source>hairy spider</source>
        <translation>araignée poilue</translation>
    </message>
    <message>
        <source>ladybird</source>
        <translation>coccinelle</translation>
    </message>
    <message>
        <source>blue beetle</source>
        <translation>scarabée bleu</translation>
    </message>
    <message>
        <source>green alien</source>
        <translation>extraterrestre vert</translation>
    </message>
    <message>
        <source>blue monster</source>
        <translation>monstre bleu</translation>
    </message>
    <message>
        <source>brown squirrel with goggles</source>
        <translation>écureuil brun avec des lunettes de protection</translation>
    </message>
    <message>
        <source>amoeba</source>
        <translation>amibe</translation>
    </message>
    <message>
        <source>pink worm</source>
        <translation>ver rose</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>it is not a regular file</source>
        <extracomment>Why a file could not be written; follows the file&apos;s path in a sentence.</extracomment>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>AutostartEntry</name>
    <message>
        <source>The program&apos;s own path is not known, so the desktop cannot be told how to start it.</source>
        <translation>Le chemin du programme est inconnu&#xa0;: impossible d’indiquer au bureau comment le lancer.</translation>
    </message>
    <message>
        <source>The program&apos;s path %1 is not UTF-8, which a desktop entry cannot hold. Rename its folders or the program so that the path is UTF-8.</source>
        <extracomment>%1 is the program&apos;s path; a desktop entry is the file that starts it with the session.</extracomment>
        <translation>Le chemin du programme %1 n’est pas en UTF-8, ce qu’un fichier .desktop ne peut pas contenir. Renomme ses dossiers ou le programme pour que le chemin soit en UTF-8.</translation>
    </message>
    <message>
        <source>%1 is not a regular file; Moxikin 2 leaves it as it is.</source>
        <extracomment>%1 is a file&apos;s path.</extracomment>
        <translation>%1 n’est pas un fichier ordinaire&#xa0;; Moxikin 2 n’y touche pas.</translation>
    </message>
    <message>
        <source>The program&apos;s path cannot be written in a desktop entry.</source>
        <translation>Le chemin du programme ne peut pas être écrit dans un fichier .desktop.</translation>
    </message>
    <message>
        <source>%1 could not be written (%2).</source>
        <extracomment>%1 is a file&apos;s path, %2 the reason.</extracomment>
        <translation>Impossible d’écrire %1 (%2).</translation>
    </message>
    <message>
        <source>%1 could not be removed (%2).</source>
        <extracomment>%1 is a file&apos;s path, %2 the reason.</extracomment>
        <translation>Impossible de supprimer %1 (%2).</translation>
    </message>
</context>
<context>
    <name>CareAnswers</name>
    <message>
        <source>I dont want to play right now!</source>
        <extracomment>The pet, in a message box, offered a game while it did not ask to play.</extracomment>
        <translation>Je n’ai pas envie de jouer maintenant&#xa0;!</translation>
    </message>
    <message>
        <source>I feel much better thanks</source>
        <extracomment>The pet, in a message box, given medicine while it said it was unwell.</extracomment>
        <translation>Je me sens beaucoup mieux, merci&#xa0;!</translation>
    </message>
    <message>
        <source>I am not sick!</source>
        <extracomment>The pet, in a message box, given medicine while it was not unwell.</extracomment>
        <translation>Je ne suis pas malade&#xa0;!</translation>
    </message>
    <message>
        <source>Thank you I am full now!!</source>
        <extracomment>The pet, in a message box, fed while it asked for food.</extracomment>
        <translation>Merci, j’ai le ventre plein&#xa0;!!</translation>
    </message>
    <message>
        <source>Im not hungry, thanks anyway.</source>
        <extracomment>The pet, in a message box, fed while it did not ask for food.</extracomment>
        <translation>Je n’ai pas faim, merci quand même.</translation>
    </message>
    <message>
        <source>Thanks for cleaning my pen!</source>
        <extracomment>The pet, in a message box, its pen cleaned while it asked for that.</extracomment>
        <translation>Merci d’avoir nettoyé mon enclos&#xa0;!</translation>
    </message>
    <message>
        <source>I dont need to be cleaned.</source>
        <extracomment>The pet, in a message box, its pen cleaned while it did not ask for that.</extracomment>
        <translation>Mon enclos est déjà propre.</translation>
    </message>
</context>
<context>
    <name>DangerWarning</name>
    <message>
        <source>Your pet is close to dying of neglect! Answer its requests in time to save it.</source>
        <extracomment>Warning for a pet without a name, in the panel and in notifications.</extracomment>
        <translation>Ton animal va bientôt mourir faute de soins&#xa0;! Réponds à temps à ses demandes pour lui sauver la vie.</translation>
    </message>
    <message>
        <source>%1 is close to dying of neglect! Answer its requests in time to save it.</source>
        <extracomment>Warning in the panel and in notifications; %1 is the pet&apos;s name.</extracomment>
        <translation>%1 va bientôt mourir faute de soins&#xa0;! Réponds à temps à ses demandes pour lui sauver la vie.</translation>
    </message>
</context>
<context>
    <name>DesktopNotifications</name>
    <message>
        <source>Show</source>
        <extracomment>What clicking a notification of the pet&apos;s request does, where the desktop shows it as a button: it shows the pet window.</extracomment>
        <translation>Afficher</translation>
    </message>
</context>
<context>
    <name>EventSound</name>
    <message>
        <source>The pet asks for something</source>
        <extracomment>Description of the sound of a request, which the desktop may show or speak instead of playing it.</extracomment>
        <translation>L’animal demande quelque chose</translation>
    </message>
</context>
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Moxikin 2</source>
        <extracomment>Window title.</extracomment>
        <translation>À propos de Moxikin 2</translation>
    </message>
    <message>
        <source>Moxikin 2 logo, a blue fish</source>
        <extracomment>What a screen reader says for the program&apos;s logo picture.</extracomment>
        <translation>Logo de Moxikin 2, un poisson bleu</translation>
    </message>
    <message>
        <source>Contact Information</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Contact Email Address</source>
        <translation>Adresse e-mail</translation>
    </message>
    <message>
        <source>Home Page Location</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <extracomment>%1, %2 and %3 are the major, minor and revision numbers of the program&apos;s version.</extracomment>
        <translation>Version %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>BlocksGame</name>
    <message>
        <source>block %1</source>
        <extracomment>A lettered block, for screen readers; %1 is its letter, A to F.</extracomment>
        <translation>cube %1</translation>
    </message>
    <message>
        <source>The Blocks Game</source>
        <extracomment>Window title.</extracomment>
        <translation>Le jeu des cubes</translation>
    </message>
    <message>
        <source>Type your answer here!!</source>
        <translation>Tape ta réponse ici&#xa0;!!</translation>
    </message>
    <message>
        <source>FINISH</source>
        <extracomment>Button that hands in the typed answer; little room.</extracomment>
        <translation>VALIDER</translation>
    </message>
    <message>
        <source>block %1, shown %2 of 6</source>
        <extracomment>A block that has appeared, for screen readers; %1 is its letter, A to F, and %2 its place in the order the blocks appeared in.</extracomment>
        <translation>cube %1, apparu en position %2 sur 6</translation>
    </message>
    <message>
        <source>Blocks shown: %1</source>
        <extracomment>Announced as each block appears; %1 lists the letters so far, such as &quot;A, E, C&quot;.</extracomment>
        <translation>Cubes apparus&#xa0;: %1</translation>
    </message>
    <message>
        <source>Blocks shown: %1. Type your answer here!!</source>
        <extracomment>Announced once all six blocks have appeared; %1 lists their letters, such as &quot;A, E, C, F, D, B&quot;. The second sentence is the caption of the answer box.</extracomment>
        <translation>Cubes apparus&#xa0;: %1. Tape ta réponse ici&#xa0;!!</translation>
    </message>
    <message>
        <source>Correct!!</source>
        <translation>Bonne réponse&#xa0;!!</translation>
    </message>
    <message>
        <source>Wrong Answer</source>
        <translation>Mauvaise réponse</translation>
    </message>
</context>
<context>
    <name>BombGame</name>
    <message>
        <source>Bomb Game</source>
        <extracomment>Window title.</extracomment>
        <translation>Le jeu de la bombe</translation>
    </message>
    <message>
        <source>lit bomb</source>
        <translation>bombe allumée</translation>
    </message>
    <message>
        <source>red wire</source>
        <translation>fil rouge</translation>
    </message>
    <message>
        <source>blue wire</source>
        <translation>fil bleu</translation>
    </message>
    <message>
        <source>green wire</source>
        <translation>fil vert</translation>
    </message>
    <message>
        <source>explosion</source>
        <translation>explosion</translation>
    </message>
    <message>
        <source>BOOOOOMB</source>
        <extracomment>The message of a lost game: the bombs go off.</extracomment>
        <translation>BOOOOOUM</translation>
    </message>
    <message>
        <source>You Stopped the Bombs</source>
        <translation>Tu as désamorcé les bombes</translation>
    </message>
</context>
<context>
    <name>FirstRunGate</name>
    <message>
        <source>Moxikin 2 is starting</source>
        <extracomment>What a screen reader says while the game starts; no text is on screen then.</extracomment>
        <translation>Moxikin 2 démarre</translation>
    </message>
</context>
<context>
    <name>DieGame</name>
    <message>
        <source>The Die Game</source>
        <extracomment>Window title.</extracomment>
        <translation>Le jeu du dé</translation>
    </message>
    <message>
        <source>red die</source>
        <translation>dé rouge</translation>
    </message>
    <message>
        <source>number 1</source>
        <translation>numéro 1</translation>
    </message>
    <message>
        <source>number 2</source>
        <translation>numéro 2</translation>
    </message>
    <message>
        <source>number 3</source>
        <translation>numéro 3</translation>
    </message>
    <message>
        <source>number 4</source>
        <translation>numéro 4</translation>
    </message>
    <message>
        <source>number 5</source>
        <translation>numéro 5</translation>
    </message>
    <message>
        <source>number 6</source>
        <translation>numéro 6</translation>
    </message>
    <message>
        <source>Good Guess!!!</source>
        <translation>Bien deviné&#xa0;!!!</translation>
    </message>
    <message>
        <source>Wrong Guess</source>
        <translation>Mauvais numéro</translation>
    </message>
</context>
<context>
    <name>EightBallGame</name>
    <message>
        <source>EightBall Game</source>
        <extracomment>Window title.</extracomment>
        <translation>Le jeu de la boule huit</translation>
    </message>
    <message>
        <source>pool table</source>
        <translation>table de billard</translation>
    </message>
    <message>
        <source>top left pocket</source>
        <translation>trou en haut à gauche</translation>
    </message>
    <message>
        <source>top right pocket</source>
        <translation>trou en haut à droite</translation>
    </message>
    <message>
        <source>middle right pocket</source>
        <translation>trou au milieu à droite</translation>
    </message>
    <message>
        <source>middle left pocket</source>
        <translation>trou au milieu à gauche</translation>
    </message>
    <message>
        <source>bottom right pocket</source>
        <translation>trou en bas à droite</translation>
    </message>
    <message>
        <source>bottom left pocket</source>
        <translation>trou en bas à gauche</translation>
    </message>
    <message>
        <source>eight ball</source>
        <translation>boule huit</translation>
    </message>
    <message>
        <source>Good Shot!!!</source>
        <translation>Joli coup&#xa0;!!!</translation>
    </message>
    <message>
        <source>Missed The Hole</source>
        <translation>Raté, à côté du trou</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>What To Do With Your Moxikin</source>
        <extracomment>Window title, shown until the window names the pet.</extracomment>
        <translation>Que faire avec ton Moxikin</translation>
    </message>
    <message>
        <source>What to do with %1</source>
        <extracomment>Window title; %1 is the pet&apos;s name.</extracomment>
        <translation>Que faire avec %1</translation>
    </message>
</context>
<context>
    <name>GameInstructions</name>
    <message>
        <source>Game Instructions</source>
        <extracomment>Window title.</extracomment>
        <translation>Instructions du jeu</translation>
    </message>
    <message>
        <source>EXIT</source>
        <extracomment>Button that closes the instructions; little room, written in capitals as on the game&apos;s other buttons.</extracomment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>PetWindow</name>
    <message>
        <source>Feed The Pet</source>
        <extracomment>Tooltip and name of the care button with the strawberry.</extracomment>
        <translation>Nourrir l’animal</translation>
    </message>
    <message>
        <source>Gives the pet food when it is hungry; it grows a little with each meal</source>
        <extracomment>What the care button with the strawberry does, for screen readers.</extracomment>
        <translation>Donne à manger à l’animal quand il a faim&#xa0;; il grandit un peu à chaque repas</translation>
    </message>
    <message>
        <source>Play With The Pet</source>
        <extracomment>Tooltip and name of the care button with the eight ball.</extracomment>
        <translation>Jouer avec l’animal</translation>
    </message>
    <message>
        <source>Opens the game of the pet&apos;s toy when it wants to play</source>
        <extracomment>What the care button with the eight ball does, for screen readers.</extracomment>
        <translation>Ouvre le jeu du jouet de l’animal quand il veut jouer</translation>
    </message>
    <message>
        <source>Clean The Play Pen</source>
        <extracomment>Tooltip and name of the care button with the rubbish bin.</extracomment>
        <translation>Nettoyer l’enclos</translation>
    </message>
    <message>
        <source>Cleans the play pen when it has become dirty</source>
        <extracomment>What the care button with the rubbish bin does, for screen readers.</extracomment>
        <translation>Nettoie l’enclos quand il est sale</translation>
    </message>
    <message>
        <source>Heal The Pet</source>
        <extracomment>Tooltip and name of the care button with the syringe.</extracomment>
        <translation>Soigner l’animal</translation>
    </message>
    <message>
        <source>Gives the pet medicine when it is unwell</source>
        <extracomment>What the care button with the syringe does, for screen readers.</extracomment>
        <translation>Donne un médicament à l’animal quand il est malade</translation>
    </message>
    <message>
        <source>No request</source>
        <extracomment>Name of the request label for screen readers while the pet asks for nothing.</extracomment>
        <translation>Aucune demande</translation>
    </message>
    <message>
        <source>Pets Name</source>
        <extracomment>Window title of the pet window until the pet&apos;s name and town replace it.</extracomment>
        <translation>Nom de l’animal</translation>
    </message>
    <message>
        <source>Information</source>
        <extracomment>Title of the frame around the pet&apos;s request.</extracomment>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Request answered: %1</source>
        <extracomment>Said by screen readers; %1 is the request the player has just answered.</extracomment>
        <translation>Demande satisfaite&#xa0;: %1</translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>Menu of the pet window&apos;s menu bar.</extracomment>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Pet Statistics</source>
        <extracomment>Item of the File menu; opens the pet&apos;s statistics.</extracomment>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Instructions</source>
        <extracomment>Item of the File menu; opens the game&apos;s instructions.</extracomment>
        <translation>Instructions</translation>
    </message>
    <message>
        <source>Reset Pet</source>
        <extracomment>Item of the File menu; opens the window that starts again with a new pet.</extracomment>
        <translation>Réinitialiser l’animal</translation>
    </message>
    <message>
        <source>Sleep While I&apos;m Away</source>
        <extracomment>Checkable item of the File menu: the pet sleeps while the session is locked, the screen saver runs or the computer sleeps.</extracomment>
        <translation>Dormir en mon absence</translation>
    </message>
    <message>
        <source>Start With My Session</source>
        <extracomment>Checkable item of the File menu: the game starts when the player logs in.</extracomment>
        <translation>Lancer à l’ouverture de session</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Menu of the pet window&apos;s menu bar.</extracomment>
        <translation>À propos</translation>
    </message>
    <message>
        <source>About Moxikin 2</source>
        <extracomment>Item of the About menu; &quot;Moxikin 2&quot; is the game&apos;s name.</extracomment>
        <translation>À propos de Moxikin 2</translation>
    </message>
    <message>
        <source>Your desktop does not let Moxikin 2 keep its window on top. Choose &quot;Always on Top&quot; or &quot;Keep Above Others&quot; in the window menu of its title bar instead.</source>
        <extracomment>The quoted names are those of the window menu&apos;s item in common desktops.</extracomment>
        <translation>Ton bureau ne permet pas à Moxikin 2 de garder sa fenêtre au premier plan. Choisis plutôt «&#xa0;Toujours au premier plan&#xa0;» ou «&#xa0;Garder au-dessus des autres&#xa0;» dans le menu de fenêtre de sa barre de titre.</translation>
    </message>
    <message>
        <source>Your choice holds until Moxikin 2 ends, but it could not be kept for the next time: %1</source>
        <extracomment>%1 says why the choice could not be written to its file.</extracomment>
        <translation>Ton choix vaut jusqu’à la fermeture de Moxikin 2, mais il n’a pas pu être enregistré pour la prochaine fois&#xa0;: %1</translation>
    </message>
    <message>
        <source>Moxikin 2 could not change how it starts: %1</source>
        <extracomment>%1 says why the desktop&apos;s start-up entry could not be written or removed.</extracomment>
        <translation>Moxikin 2 n’a pas pu modifier son démarrage&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <extracomment>Window title of the pet window: %1 is the pet&apos;s name, %2 the town it lives in.</extracomment>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>Keep The Pet Above Other Windows</source>
        <extracomment>Checkable item of the File menu, for a pet without a name.</extracomment>
        <translation>Garder l’animal au premier plan</translation>
    </message>
    <message>
        <source>Show The Pet In The Panel</source>
        <extracomment>Checkable item of the File menu, for a pet without a name.</extracomment>
        <translation>Montrer l’animal dans le panneau</translation>
    </message>
    <message>
        <source>Keep %1 Above Other Windows</source>
        <extracomment>Checkable item of the File menu; %1 is the pet&apos;s name.</extracomment>
        <translation>Garder %1 au premier plan</translation>
    </message>
    <message>
        <source>Show %1 In The Panel</source>
        <extracomment>Checkable item of the File menu: the pet in the desktop&apos;s panel (system tray); %1 is the pet&apos;s name.</extracomment>
        <translation>Montrer %1 dans le panneau</translation>
    </message>
    <message>
        <source>%1&apos;s Play Pen (Asleep)</source>
        <extracomment>Title of the frame around the sleeping pet; %1 is its name.</extracomment>
        <translation>L’enclos de %1 (dort)</translation>
    </message>
    <message>
        <source>%1&apos;s Play Pen</source>
        <extracomment>Title of the frame around the pet; %1 is its name.</extracomment>
        <translation>L’enclos de %1</translation>
    </message>
</context>
<context>
    <name>MarblesGame</name>
    <message>
        <source>The Marbels Game</source>
        <extracomment>Window title.</extracomment>
        <translation>Le jeu des billes</translation>
    </message>
    <message>
        <source>yellow marble</source>
        <translation>bille jaune</translation>
    </message>
    <message>
        <source>green marble</source>
        <translation>bille verte</translation>
    </message>
    <message>
        <source>grey marble</source>
        <translation>bille grise</translation>
    </message>
    <message>
        <source>red marble</source>
        <translation>bille rouge</translation>
    </message>
    <message>
        <source>blue marble</source>
        <translation>bille bleue</translation>
    </message>
    <message>
        <source>pink marble</source>
        <translation>bille rose</translation>
    </message>
    <message>
        <source>bag of marbles</source>
        <translation>sac de billes</translation>
    </message>
    <message>
        <source>Correct Colour</source>
        <translation>Bonne couleur</translation>
    </message>
    <message>
        <source>Wrong Colour</source>
        <translation>Mauvaise couleur</translation>
    </message>
</context>
<context>
    <name>PetChoicePage</name>
    <message>
        <source>Sea Life</source>
        <translation>Animaux marins</translation>
    </message>
    <message>
        <source>Cats And Dogs</source>
        <translation>Chats et chiens</translation>
    </message>
    <message>
        <source>Moxikin 1</source>
        <extracomment>The pets of the first game of the series; &quot;Moxikin&quot; is a proper name.</extracomment>
        <translation>Moxikin 1</translation>
    </message>
    <message>
        <source>Reptiles</source>
        <translation>Reptiles</translation>
    </message>
    <message>
        <source>Insects</source>
        <translation>Insectes</translation>
    </message>
    <message>
        <source>Misc.</source>
        <extracomment>Short for miscellaneous: the pets that fit no other section.</extracomment>
        <translation>Divers</translation>
    </message>
    <message>
        <source>Please Choose Your Pet</source>
        <extracomment>Window title of the first adoption page.</extracomment>
        <translation>Choisis ton animal</translation>
    </message>
    <message>
        <source>The Egg is a random Pet for that section.</source>
        <translation>L’œuf&#xa0;: un animal au hasard de sa section.</translation>
    </message>
    <message>
        <source>egg</source>
        <extracomment>What the picture beside the note on eggs shows, for screen readers.</extracomment>
        <translation>œuf</translation>
    </message>
    <message>
        <source>BACK</source>
        <extracomment>Button to the previous adoption page; little room.</extracomment>
        <translation>RETOUR</translation>
    </message>
    <message>
        <source>FORWARD</source>
        <extracomment>Button to the next adoption page; little room.</extracomment>
        <translation>SUIVANT</translation>
    </message>
    <message>
        <source>Next Selections</source>
        <extracomment>Tooltip of the FORWARD button.</extracomment>
        <translation>Étape suivante</translation>
    </message>
    <message>
        <source>EXIT</source>
        <extracomment>Button that leaves the adoption; little room.</extracomment>
        <translation>QUITTER</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Tooltip of the EXIT button.</extracomment>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>ToyChoicePage</name>
    <message>
        <source>Please Choose Your Pets Toys</source>
        <extracomment>Window title of the second adoption page.</extracomment>
        <translation>Choisis le jouet de ton animal</translation>
    </message>
    <message>
        <source>Pick your pets toy!</source>
        <translation>Quel jouet pour ton animal&#xa0;?</translation>
    </message>
    <message>
        <source>BACK</source>
        <extracomment>Button to the previous adoption page; little room.</extracomment>
        <translation>RETOUR</translation>
    </message>
    <message>
        <source>Previous Selection</source>
        <extracomment>Tooltip of the BACK button.</extracomment>
        <translation>Étape précédente</translation>
    </message>
    <message>
        <source>FORWARD</source>
        <extracomment>Button to the next adoption page; little room.</extracomment>
        <translation>SUIVANT</translation>
    </message>
    <message>
        <source>Next Selection</source>
        <extracomment>Tooltip of the FORWARD button.</extracomment>
        <translation>Étape suivante</translation>
    </message>
    <message>
        <source>EXIT</source>
        <extracomment>Button that leaves the adoption; little room.</extracomment>
        <translation>QUITTER</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Tooltip of the EXIT button.</extracomment>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>PetDetailsPage</name>
    <message>
        <source>Enter Your Pets Details</source>
        <extracomment>Window title of the last adoption page.</extracomment>
        <translation>Les infos de ton animal</translation>
    </message>
    <message>
        <source>Please Enter Your Pets Details Below</source>
        <translation>Indique ci-dessous les infos de ton animal</translation>
    </message>
    <message>
        <source>Please Enter Your Pets Name</source>
        <translation>Entre le nom de ton animal</translation>
    </message>
    <message>
        <source>Please Choose your Pets Gender.</source>
        <translation>Choisis le sexe de ton animal.</translation>
    </message>
    <message>
        <source>Male</source>
        <extracomment>The pet&apos;s gender; the record keeps the English word whatever is shown.</extracomment>
        <translation>Mâle</translation>
    </message>
    <message>
        <source>Female</source>
        <extracomment>The pet&apos;s gender; the record keeps the English word whatever is shown.</extracomment>
        <translation>Femelle</translation>
    </message>
    <message>
        <source>Please Enter Your Pets Town Name</source>
        <translation>Entre la ville de ton animal</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <extracomment>Asks for the player&apos;s own name, not the pet&apos;s.</extracomment>
        <translation>Entre ton nom</translation>
    </message>
    <message>
        <source>BACK</source>
        <extracomment>Button to the previous adoption page; little room.</extracomment>
        <translation>RETOUR</translation>
    </message>
    <message>
        <source>Previous Selection</source>
        <extracomment>Tooltip of the BACK button.</extracomment>
        <translation>Étape précédente</translation>
    </message>
    <message>
        <source>FINISH</source>
        <extracomment>Button that ends the adoption and shows the new pet; little room.</extracomment>
        <translation>TERMINER</translation>
    </message>
    <message>
        <source>Finish</source>
        <extracomment>Tooltip of the FINISH button.</extracomment>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>EXIT</source>
        <extracomment>Button that leaves the adoption; little room.</extracomment>
        <translation>QUITTER</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Tooltip of the EXIT button.</extracomment>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>PetStatisticsWindow</name>
    <message>
        <source>Your Pet&apos;s Stats</source>
        <extracomment>Window title, shown until the window names the pet.</extracomment>
        <translation>Statistiques de ton animal</translation>
    </message>
    <message>
        <source>Your Pets Age</source>
        <translation>Âge de ton animal</translation>
    </message>
    <message>
        <source>Your Pets Weight</source>
        <translation>Poids de ton animal</translation>
    </message>
    <message>
        <source> %1&apos;s Statistics</source>
        <extracomment>Window title; %1 is the pet&apos;s name. The leading space is part of the title.</extracomment>
        <translation> Statistiques de %1</translation>
    </message>
</context>
<context>
    <name>PlaneGame</name>
    <message>
        <source>The Plane Game</source>
        <extracomment>Window title.</extracomment>
        <translation>Le jeu de l’avion</translation>
    </message>
    <message>
        <source>toy plane</source>
        <translation>avion jouet</translation>
    </message>
    <message>
        <source>left runway</source>
        <translation>piste de gauche</translation>
    </message>
    <message>
        <source>middle runway</source>
        <translation>piste du milieu</translation>
    </message>
    <message>
        <source>right runway</source>
        <translation>piste de droite</translation>
    </message>
    <message>
        <source>You Landed The Plane</source>
        <translation>Tu as fait atterrir l’avion</translation>
    </message>
    <message>
        <source>The Plane Couldnt Land</source>
        <translation>L’avion n’a pas pu atterrir</translation>
    </message>
</context>
<context>
    <name>ResetWindow</name>
    <message>
        <source>Are You Sure?</source>
        <extracomment>Title of the small window that asks before the pet is reset.</extracomment>
        <translation>Tu confirmes&#xa0;?</translation>
    </message>
    <message>
        <source>warning</source>
        <extracomment>What a screen reader says for the warning sign picture.</extracomment>
        <translation>avertissement</translation>
    </message>
    <message>
        <source>             Warning!               This will reset your Pet!</source>
        <extracomment>The runs of spaces break the label into its two lines in the narrow window.</extracomment>
        <translation>          Attention&#xa0;!               Ton animal sera effacé&#xa0;!</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Button that resets the pet; little room.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Button that keeps the pet and closes the window; little room.</extracomment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>You will need to restart the program after OK</source>
        <extracomment>Told once the player has chosen to reset the pet; OK names this message&apos;s own button.</extracomment>
        <translation>Après OK, tu devras relancer le programme.</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>Moxikin 2, Version %1.%2.%3</source>
        <extracomment>What a screen reader says for the title picture, which shows the program&apos;s name and version; %1, %2 and %3 are the major, minor and revision numbers.</extracomment>
        <translation>Moxikin 2, version %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>GameWindow</name>
    <message>
        <source>Instructions</source>
        <extracomment>Menu bar item of a game window that opens the game&apos;s instructions.</extracomment>
        <translation>Instructions</translation>
    </message>
    <message>
        <source>START</source>
        <extracomment>Button that starts a game&apos;s turn; little room.</extracomment>
        <translation>JOUER</translation>
    </message>
    <message>
        <source>DONE</source>
        <extracomment>Button that ends a game and goes back to the pet; little room.</extracomment>
        <translation>TERMINÉ</translation>
    </message>
</context>
<context>
    <name>HelpSections</name>
    <message>
        <source>General Information</source>
        <translation>Informations générales</translation>
    </message>
    <message>
        <source>You pet will get older as days go bye and he will get bigger the more you feed him. On average he will need to be feed about 5 times in 8 hour day. The reset button under the file menu should only be used as a last ditch thing. If you use the reset you will start again with your pet.</source>
        <translation>Ton animal vieillit au fil des jours, et plus tu le nourris, plus il grandit. En moyenne, il doit manger environ 5 fois par journée de 8 heures. N’utilise «&#xa0;Réinitialiser l’animal&#xa0;», dans le menu Fichier, qu’en dernier recours&#xa0;: tu repartirais de zéro avec ton animal.</translation>
    </message>
    <message>
        <source>Feeding Your Pet</source>
        <translation>Nourrir ton animal</translation>
    </message>
    <message>
        <source>Your pet like all things needs to eat, when he asks for food simpley press the food button and away you go. Each time you feed your pet he will grow a little bit and soon will be a little fatty.</source>
        <translation>Comme tout le monde, ton animal a besoin de manger. Quand il réclame à manger, appuie simplement sur le bouton «&#xa0;Nourrir l’animal&#xa0;», celui de la fraise, et le tour est joué. À chaque repas, il grandit un peu et il sera bientôt tout rondouillard.</translation>
    </message>
    <message>
        <source>Playing With Your Pet</source>
        <translation>Jouer avec ton animal</translation>
    </message>
    <message>
        <source>Your Pet will become bored and lonely from time to time. When this happens you need to play with him. The game you play will be dependant on the choice you have made during the first time the program was run. Instructions for the games are accessable when you play it.</source>
        <translation>De temps en temps, ton animal s’ennuie et se sent seul. Il faut alors jouer avec lui. Le jeu dépend du jouet que tu as choisi au premier lancement du programme. Les instructions de chaque jeu sont accessibles pendant que tu y joues.</translation>
    </message>
    <message>
        <source>When You Need To Clean Your Pet</source>
        <translation>Quand faut-il nettoyer l’enclos&#xa0;?</translation>
    </message>
    <message>
        <source>Your pet can be a dirty little boy or girl when it wants to be, and when this happens you must clean its pen. If you dont the pet will become sick, if he becomes sick too often then he will die and you will have to start again.</source>
        <translation>Ton animal peut être un vrai petit cochon quand ça lui prend, et dans ce cas tu dois nettoyer son enclos. Sinon, il tombera malade&#xa0;; s’il tombe malade trop souvent, il mourra et tu devras tout recommencer.</translation>
    </message>
    <message>
        <source>What If Your Pet Is Sick</source>
        <translation>Et si ton animal est malade&#xa0;?</translation>
    </message>
    <message>
        <source>When your pet is sick he will let you know. If he is sick you must give him the medicine. This will fix him up and he will be happy again.</source>
        <translation>Quand ton animal est malade, il te le fait savoir. Tu dois alors lui donner son médicament. Ça le remettra sur pattes et il retrouvera sa bonne humeur.</translation>
    </message>
</context>
<context>
    <name>NeedTexts</name>
    <message>
        <source>I&apos;m very hungry!!!</source>
        <translation>J’ai très faim&#xa0;!!!</translation>
    </message>
    <message>
        <source>My play pen has become dirty!!!</source>
        <translation>Mon enclos est tout sale&#xa0;!!!</translation>
    </message>
    <message>
        <source>Please play with me!</source>
        <translation>Viens jouer avec moi&#xa0;!</translation>
    </message>
    <message>
        <source>I&apos;m unwell, please care for me!</source>
        <translation>Je suis malade, soigne-moi&#xa0;!</translation>
    </message>
</context>
<context>
    <name>Pet</name>
    <message>
        <source>Your pet has died, you have neglected it to much. You must now start again!</source>
        <translation>Ton animal est mort, tu l’as trop négligé. Tu dois maintenant tout recommencer&#xa0;!</translation>
    </message>
</context>
<context>
    <name>PetInPanel</name>
    <message>
        <source>Exit</source>
        <extracomment>Item of the menu of the pet in the desktop&apos;s panel (system tray); ends the game.</extracomment>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Bring The Pet Forward</source>
        <extracomment>Item of the panel item&apos;s menu, for a pet without a name; shows the pet window.</extracomment>
        <translation>Afficher l’animal</translation>
    </message>
    <message>
        <source>Bring %1 Forward</source>
        <extracomment>Item of the panel item&apos;s menu; shows the pet window. %1 is the pet&apos;s name.</extracomment>
        <translation>Afficher %1</translation>
    </message>
    <message>
        <source>No request</source>
        <extracomment>Line of the panel item&apos;s tooltip while the pet asks for nothing.</extracomment>
        <translation>Aucune demande</translation>
    </message>
    <message>
        <source>Asleep while you are away</source>
        <extracomment>Line of the panel item&apos;s tooltip while the pet sleeps.</extracomment>
        <translation>Dort pendant ton absence</translation>
    </message>
    <message>
        <source>%1: %2 %3</source>
        <extracomment>Title of the panel item past the danger mark while a request stands: %1 the pet window&apos;s caption, %2 the request, %3 the warning.</extracomment>
        <translation>%1&#xa0;: %2 %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>Title of the panel item while a request stands, or past the danger mark: %1 the pet window&apos;s caption, %2 the request or the warning.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>PetOptions</name>
    <message>
        <source>Sea Life egg</source>
        <translation>Œuf d’animal marin</translation>
    </message>
    <message>
        <source>Cats And Dogs egg</source>
        <translation>Œuf de chat ou de chien</translation>
    </message>
    <message>
        <source>Moxikin 1 egg</source>
        <translation>Œuf de Moxikin 1</translation>
    </message>
    <message>
        <source>Reptiles egg</source>
        <translation>Œuf de reptile</translation>
    </message>
    <message>
        <source>Insects egg</source>
        <translation>Œuf d’insecte</translation>
    </message>
    <message>
        <source>Misc. egg</source>
        <translation>Œuf surprise</translation>
    </message>
</context>
<context>
    <name>PetRecord</name>
    <message>
        <source>%1 could not be read (%2), so it is left as it is.</source>
        <extracomment>%1 is the pet&apos;s file, %2 the reason.</extracomment>
        <translation>Impossible de lire %1 (%2)&#xa0;; le fichier est laissé tel quel.</translation>
    </message>
    <message>
        <source>%1 is not a regular file, so it is left as it is.</source>
        <extracomment>%1 is the pet&apos;s file.</extracomment>
        <translation>%1 n’est pas un fichier ordinaire&#xa0;; il est laissé tel quel.</translation>
    </message>
    <message>
        <source>%1 could not be written (%2).</source>
        <extracomment>%1 is the pet&apos;s file, %2 the reason.</extracomment>
        <translation>Impossible d’écrire %1 (%2).</translation>
    </message>
</context>
<context>
    <name>PetStatistics</name>
    <message>
        <source>Your Pet is %1 day old</source>
        <extracomment>The pet&apos;s age on its first day; %1 is 1.</extracomment>
        <translation>Ton animal a %1 jour</translation>
    </message>
    <message numerus="yes">
        <source>Your Pet is %n days old</source>
        <extracomment>%n is the pet&apos;s age in days; never 1, which has a sentence of its own.</extracomment>
        <translation>
            <numerusform>Ton animal a %n jour</numerusform>
            <numerusform>Ton animal a %n jours</numerusform>
        </translation>
    </message>
    <message>
        <source>Your Pet Weighs %1 Grams</source>
        <extracomment>%1 is the pet&apos;s weight in grams, a number such as 0.2 written for the player&apos;s locale.</extracomment>
        <translation>Ton animal pèse %1 g</translation>
    </message>
</context>
<context>
    <name>PlayerChoices</name>
    <message>
        <source>it is larger than a choices file can be</source>
        <extracomment>Why the player&apos;s choices file could not be read; follows its path in a sentence.</extracomment>
        <translation>il est trop gros pour un fichier de préférences</translation>
    </message>
    <message>
        <source>%1 is not a regular file; Moxikin 2 leaves it as it is.</source>
        <extracomment>%1 is the path of the player&apos;s choices file.</extracomment>
        <translation>%1 n’est pas un fichier ordinaire&#xa0;; Moxikin 2 n’y touche pas.</translation>
    </message>
    <message>
        <source>%1 could not be read (%2); Moxikin 2 leaves it as it is.</source>
        <extracomment>%1 is the path of the player&apos;s choices file, %2 the reason.</extracomment>
        <translation>Impossible de lire %1 (%2)&#xa0;; Moxikin 2 n’y touche pas.</translation>
    </message>
    <message>
        <source>%1 could not be written (%2).</source>
        <extracomment>%1 is the path of the player&apos;s choices file, %2 the reason.</extracomment>
        <translation>Impossible d’écrire %1 (%2).</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Your pet could not be saved: %1
Moxikin 2 carries on, but changes may be lost when it ends.</source>
        <extracomment>%1 says why the pet&apos;s file could not be written.</extracomment>
        <translation>Impossible d’enregistrer ton animal&#xa0;: %1
Moxikin 2 continue, mais des changements pourraient être perdus à sa fermeture.</translation>
    </message>
    <message>
        <source>%1 held %2 MB, far more than a pet&apos;s record, and made every save slow.
Your pet is kept as it was; the whole file is kept as %3.</source>
        <extracomment>%1 is the pet&apos;s file, %2 its size in megabytes, %3 the copy the whole file was moved to.</extracomment>
        <translation>%1 faisait %2 Mo, bien plus que les données d’un animal, et ralentissait chaque sauvegarde.
Ton animal est conservé tel quel&#xa0;; le fichier entier est conservé sous %3.</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>%1 is not a regular file</source>
        <extracomment>%1 is a file&apos;s path.</extracomment>
        <translation>%1 n’est pas un fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>SingleProgram</name>
    <message>
        <source>Another program (process %1) holds %2, so Moxikin 2 cannot tell whether it already runs for %3. That program was left alone; start Moxikin 2 again once it has ended.</source>
        <extracomment>Why the game does not start; %1 is a process number, %2 the lock file&apos;s path, %3 the settings file&apos;s path.</extracomment>
        <translation>Un autre programme (processus %1) détient %2&#xa0;: Moxikin 2 ne peut donc pas savoir s’il est déjà lancé pour %3. Ce programme n’a pas été touché&#xa0;; relance Moxikin 2 quand il sera fermé.</translation>
    </message>
    <message>
        <source>Moxikin 2 already runs for %1 (process %2) but could not be asked to come forward.</source>
        <extracomment>Why the game does not start; %1 is the settings file&apos;s path, %2 a process number.</extracomment>
        <translation>Moxikin 2 est déjà lancé pour %1 (processus %2), mais il n’a pas pu être ramené au premier plan.</translation>
    </message>
    <message>
        <source>Moxikin 2 already runs for %1 in another session.</source>
        <extracomment>Why the game does not start; %1 is the settings file&apos;s path.</extracomment>
        <translation>Moxikin 2 est déjà lancé pour %1 dans une autre session.</translation>
    </message>
</context>
<context>
    <name>StartProgram</name>
    <message>
        <source>Your pet could not be read: %1
Moxikin 2 ends, so that no new pet is adopted over it. Start it again once the file can be read.</source>
        <extracomment>Message before the program ends; %1 is the reason the system gave, with the file&apos;s path.</extracomment>
        <translation>Impossible de lire ton animal&#xa0;: %1
Moxikin 2 se ferme pour qu’aucun nouvel animal ne soit adopté à sa place. Relance-le quand le fichier pourra être lu.</translation>
    </message>
</context>
<context>
    <name>ToyOptions</name>
    <message>
        <source>Black ball for those pool players.</source>
        <translation>La boule noire pour les as du billard.</translation>
    </message>
    <message>
        <source>Toy plane for the budding pilots</source>
        <translation>Un avion pour les pilotes en herbe</translation>
    </message>
    <message>
        <source>Blocks for the younger pets.</source>
        <translation>Des cubes pour les plus petits.</translation>
    </message>
    <message>
        <source>Dice for the pets that like a game.</source>
        <translation>Un dé pour les animaux joueurs.</translation>
    </message>
    <message>
        <source>Marbels for those in it for fun.</source>
        <translation>Des billes, juste pour s’amuser.</translation>
    </message>
    <message>
        <source>This is for the naughty pet in all of us.</source>
        <translation>Pour le petit diable qui est en nous.</translation>
    </message>
</context>
<context>
    <name>Toys</name>
    <message>
        <source>dice</source>
        <translation>dé</translation>
    </message>
    <message>
        <source>The Die Game</source>
        <translation>Le jeu du dé</translation>
    </message>
    <message>
        <source>The aim of this game is to guess what the number the die is going to roll. You have 2 choices to make it fair and if you get it right your pet is happy, if not he is sad.</source>
        <translation>Le but du jeu est de deviner sur quel nombre le dé va tomber. Pour que ce soit juste, tu as 2 chances de gagner. Si tu trouves, ton animal est content&#xa0;; sinon, il est triste.</translation>
    </message>
    <message>
        <source>black eight ball</source>
        <translation>boule huit noire</translation>
    </message>
    <message>
        <source>The Eightball Game</source>
        <translation>Le jeu de la boule huit</translation>
    </message>
    <message>
        <source>The aim of this game is to select which hole the ball is going to go into. You have 2 choices to make it fair and if you win your pet is happy, if not he is sad.</source>
        <translation>Le but du jeu est de choisir dans quel trou la boule va tomber. Pour que ce soit juste, tu as 2 chances de gagner. Si tu gagnes, ton animal est content&#xa0;; sinon, il est triste.</translation>
    </message>
    <message>
        <source>toy plane</source>
        <translation>avion jouet</translation>
    </message>
    <message>
        <source>The Plane Game</source>
        <translation>Le jeu de l’avion</translation>
    </message>
    <message>
        <source>The aim of this game is to guess which runway is safe for the plane to land on. Choose the first, second or the third and if you are right your pet is happy, if not he is sad.</source>
        <translation>Le but du jeu est de deviner sur quelle piste l’avion peut atterrir sans danger. Choisis la première, la deuxième ou la troisième. Si tu as raison, ton animal est content&#xa0;; sinon, il est triste.</translation>
    </message>
    <message>
        <source>alphabet blocks</source>
        <translation>cubes à lettres</translation>
    </message>
    <message>
        <source>The Blocks Game</source>
        <translation>Le jeu des cubes</translation>
    </message>
    <message>
        <source>The aim of this game is remeber which blocks appeared and in what order. You then type the order into the box and pressed finish. If you have won then your pet is happy, if not he is sad.</source>
        <translation>Le but du jeu est de retenir quels cubes sont apparus, et dans quel ordre. Tape ensuite cet ordre dans la case et appuie sur VALIDER. Si tu as gagné, ton animal est content&#xa0;; sinon, il est triste.</translation>
    </message>
    <message>
        <source>bag of marbles</source>
        <translation>sac de billes</translation>
    </message>
    <message>
        <source>The Marbels Game</source>
        <translation>Le jeu des billes</translation>
    </message>
    <message>
        <source>The aim of this game is to guess which colour marbel is going to be roled next. You have 2 choices to make it fair and if you win your pet is happy, if not he is sad.</source>
        <translation>Le but du jeu est de deviner de quelle couleur sera la prochaine bille. Pour que ce soit juste, tu as 2 chances de gagner. Si tu gagnes, ton animal est content&#xa0;; sinon, il est triste.</translation>
    </message>
    <message>
        <source>bomb</source>
        <translation>bombe</translation>
    </message>
    <message>
        <source>The Bomb Game</source>
        <translation>Le jeu de la bombe</translation>
    </message>
    <message>
        <source>The aim of this game is to stop the bomb&apos;s from going off. In order to do this you must click one of the coloured wires. If you click the right one you have won, if you cliock the wrong one?.................</source>
        <translation>Le but du jeu est d’empêcher les bombes d’exploser. Pour cela, tu dois cliquer sur l’un des fils de couleur. Si tu cliques sur le bon, tu as gagné. Et sinon&#xa0;?.................</translation>
    </message>
</context>
</TS>
