<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Animals</name>
    <message>
        <source>brown crab</source>
        <translation>cangrejo marrón</translation>
    </message>
    <message>
        <source>blue big-eyed creature with yellow feet</source>
        <translation>criatura azul de ojos grandes y patas amarillas</translation>
    </message>
    <message>
        <source>red creature in a cyan hood</source>
        <translation>criatura roja con capucha cian</translation>
    </message>
    <message>
        <source>yellow fish</source>
        <translation>pez amarillo</translation>
    </message>
    <message>
        <source>jellyfish</source>
        <translation>medusa</translation>
    </message>
    <message>
        <source>ginger cat</source>
        <translation>gato naranja</translation>
    </message>
    <message>
        <source>white cat</source>
        <translation>gato blanco</translation>
    </message>
    <message>
        <source>grey and white terrier with a red collar</source>
        <translation>terrier gris y blanco con collar rojo</translation>
    </message>
    <message>
        <source>black and tan dog</source>
        <translation>perro negro y marrón</translation>
    </message>
    <message>
        <source>basset hound</source>
        <translation>perro basset</translation>
    </message>
    <message>
        <source>white rabbit</source>
        <translation>conejo blanco</translation>
    </message>
    <message>
        <source>blue fish</source>
        <translation>pez azul</translation>
    </message>
    <message>
        <source>penguin</source>
        <translation>pingüino</translation>
    </message>
    <message>
        <source>snail</source>
        <translation>caracol</translation>
    </message>
    <message>
        <source>grey cat with a bushy tail</source>
        <translation>gato gris de cola peluda</translation>
    </message>
    <message>
        <source>blue frog</source>
        <translation>rana azul</translation>
    </message>
    <message>
        <source>turtle</source>
        <translation>tortuga</translation>
    </message>
    <message>
        <source>green cartoon frog</source>
        <translation>rana verde de dibujos animados</translation>
    </message>
    <message>
        <source>green chameleon</source>
        <translation>camaleón verde</translation>
    </message>
    <message>
        <source>green snake</source>
        <translation>serpiente verde</translation>
    </message>
    <message>
        <source>blue butterfly</source>
        <translation>mariposa azul</translation>
    </message>
    <message>
        <source>earwig</source>
        <translation>tijereta</translation>
    </message>
    <message>
        <source>hairy spider</source>
        <translation>araña peluda</translation>
    </message>
    <message>
        <source>ladybird</source>
        <translation>mariquita</translation>
    </message>
    <message>
        <source>blue beetle</source>
        <translation>escarabajo azul</translation>
    </message>
    <message>
        <source>green alien</source>
        <translation>extraterrestre verde</translation>
    </message>
    <message>
        <source>blue monster</source>
        <translation>monstruo azul</translation>
    </message>
    <message>
        <source>brown squirrel with goggles</source>
        <translation>ardilla marrón con gafas</translation>
    </message>
    <message>
        <source>amoeba</source>
        <translation>ameba</translation>
    </message>
    <message>
        <source>pink worm</source>
        <translation>gusano rosa</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>it is not a regular file</source>
        <extracomment>Why a file could not be written; follows the file&apos;s path in a sentence.</extracomment>
        <translation>no es un archivo normal</translation>
    </message>
</context>
<context>
    <name>AutostartEntry</name>
    <message>
        <source>The program&apos;s own path is not known, so the desktop cannot be told how to start it.</source>
        <translation>No se conoce la ruta del propio programa, así que no se puede indicar al escritorio cómo iniciarlo.</translation>
    </message>
    <message>
        <source>The program&apos;s path %1 is not UTF-8, which a desktop entry cannot hold. Rename its folders or the program so that the path is UTF-8.</source>
        <extracomment>%1 is the program&apos;s path; a desktop entry is the file that starts it with the session.</extracomment>
        <translation>La ruta del programa, %1, no está en UTF-8, y una entrada de escritorio no puede guardarla así. Cambia el nombre de sus carpetas o del programa para que la ruta esté en UTF-8.</translation>
    </message>
    <message>
        <source>%1 is not a regular file; Moxikin 2 leaves it as it is.</source>
        <extracomment>%1 is a file&apos;s path.</extracomment>
        <translation>%1 no es un archivo normal; Moxikin 2 lo deja como está.</translation>
    </message>
    <message>
        <source>The program&apos;s path cannot be written in a desktop entry.</source>
        <translation>La ruta del programa no se puede escribir en una entrada de escritorio.</translation>
    </message>
    <message>
        <source>%1 could not be written (%2).</source>
        <extracomment>%1 is a file&apos;s path, %2 the reason.</extracomment>
        <translation>No se pudo escribir %1 (%2).</translation>
    </message>
    <message>
        <source>%1 could not be removed (%2).</source>
        <extracomment>%1 is a file&apos;s path, %2 the reason.</extracomment>
        <translation>No se pudo eliminar %1 (%2).</translation>
    </message>
</context>
<context>
    <name>CareAnswers</name>
    <message>
        <source>I dont want to play right now!</source>
        <extracomment>The pet, in a message box, offered a game while it did not ask to play.</extracomment>
        <translation>¡Ahora no quiero jugar!</translation>
    </message>
    <message>
        <source>I feel much better thanks</source>
        <extracomment>The pet, in a message box, given medicine while it said it was unwell.</extracomment>
        <translation>Ya me siento mucho mejor, gracias</translation>
    </message>
    <message>
        <source>I am not sick!</source>
        <extracomment>The pet, in a message box, given medicine while it was not unwell.</extracomment>
        <translation>¡Pero si no me pasa nada!</translation>
    </message>
    <message>
        <source>Thank you I am full now!!</source>
        <extracomment>The pet, in a message box, fed while it asked for food.</extracomment>
        <translation>¡¡Gracias, ya no me cabe nada más!!</translation>
    </message>
    <message>
        <source>Im not hungry, thanks anyway.</source>
        <extracomment>The pet, in a message box, fed while it did not ask for food.</extracomment>
        <translation>No tengo hambre, pero gracias de todos modos.</translation>
    </message>
    <message>
        <source>Thanks for cleaning my pen!</source>
        <extracomment>The pet, in a message box, its pen cleaned while it asked for that.</extracomment>
        <translation>¡Gracias por limpiar mi corralito!</translation>
    </message>
    <message>
        <source>I dont need to be cleaned.</source>
        <extracomment>The pet, in a message box, its pen cleaned while it did not ask for that.</extracomment>
        <translation>Mi corralito ya está limpio.</translation>
    </message>
</context>
<context>
    <name>DangerWarning</name>
    <message>
        <source>Your pet is close to dying of neglect! Answer its requests in time to save it.</source>
        <extracomment>Warning for a pet without a name, in the panel and in notifications.</extracomment>
        <translation>¡Tu mascota está a punto de morir por falta de cuidados! Atiende sus peticiones a tiempo para que se salve.</translation>
    </message>
    <message>
        <source>%1 is close to dying of neglect! Answer its requests in time to save it.</source>
        <extracomment>Warning in the panel and in notifications; %1 is the pet&apos;s name.</extracomment>
        <translation>¡%1 está a punto de morir por falta de cuidados! Atiende sus peticiones a tiempo para que se salve.</translation>
    </message>
</context>
<context>
    <name>DesktopNotifications</name>
    <message>
        <source>Show</source>
        <extracomment>What clicking a notification of the pet&apos;s request does, where the desktop shows it as a button: it shows the pet window.</extracomment>
        <translation>Mostrar</translation>
    </message>
</context>
<context>
    <name>EventSound</name>
    <message>
        <source>The pet asks for something</source>
        <extracomment>Description of the sound of a request, which the desktop may show or speak instead of playing it.</extracomment>
        <translation>La mascota pide algo</translation>
    </message>
</context>
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Moxikin 2</source>
        <extracomment>Window title.</extracomment>
        <translation>Acerca de Moxikin 2</translation>
    </message>
    <message>
        <source>Moxikin 2 logo, a blue fish</source>
        <extracomment>What a screen reader says for the program&apos;s logo picture.</extracomment>
        <translation>Logotipo de Moxikin 2, un pez azul</translation>
    </message>
    <message>
        <source>Contact Information</source>
        <translation>Datos de contacto</translation>
    </message>
    <message>
        <source>Contact Email Address</source>
        <translation>Correo de contacto</translation>
    </message>
    <message>
        <source>Home Page Location</source>
        <translation>Sitio web</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <extracomment>%1, %2 and %3 are the major, minor and revision numbers of the program&apos;s version.</extracomment>
        <translation>Versión %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>BlocksGame</name>
    <message>
        <source>block %1</source>
        <extracomment>A lettered block, for screen readers; %1 is its letter, A to F.</extracomment>
        <translation>bloque %1</translation>
    </message>
    <message>
        <source>The Blocks Game</source>
        <extracomment>Window title.</extracomment>
        <translation>Juego de bloques</translation>
    </message>
    <message>
        <source>Type your answer here!!</source>
        <translation>¡¡Escribe aquí tu respuesta!!</translation>
    </message>
    <message>
        <source>FINISH</source>
        <extracomment>Button that hands in the typed answer; little room.</extracomment>
        <translation>TERMINAR</translation>
    </message>
    <message>
        <source>block %1, shown %2 of 6</source>
        <extracomment>A block that has appeared, for screen readers; %1 is its letter, A to F, and %2 its place in the order the blocks appeared in.</extracomment>
        <translation>bloque %1, posición %2 de 6</translation>
    </message>
    <message>
        <source>Blocks shown: %1</source>
        <extracomment>Announced as each block appears; %1 lists the letters so far, such as &quot;A, E, C&quot;.</extracomment>
        <translation>Bloques mostrados: %1</translation>
    </message>
    <message>
        <source>Blocks shown: %1. Type your answer here!!</source>
        <extracomment>Announced once all six blocks have appeared; %1 lists their letters, such as &quot;A, E, C, F, D, B&quot;. The second sentence is the caption of the answer box.</extracomment>
        <translation>Bloques mostrados: %1. ¡¡Escribe aquí tu respuesta!!</translation>
    </message>
    <message>
        <source>Correct!!</source>
        <translation>¡¡Correcto!!</translation>
    </message>
    <message>
        <source>Wrong Answer</source>
        <translation>Respuesta incorrecta</translation>
    </message>
</context>
<context>
    <name>BombGame</name>
    <message>
        <source>Bomb Game</source>
        <extracomment>Window title.</extracomment>
        <translation>Juego de la bomba</translation>
    </message>
    <message>
        <source>lit bomb</source>
        <translation>bomba encendida</translation>
    </message>
    <message>
        <source>red wire</source>
        <translation>cable rojo</translation>
    </message>
    <message>
        <source>blue wire</source>
        <translation>cable azul</translation>
    </message>
    <message>
        <source>green wire</source>
        <translation>cable verde</translation>
    </message>
    <message>
        <source>explosion</source>
        <translation>explosión</translation>
    </message>
    <message>
        <source>BOOOOOMB</source>
        <extracomment>The message of a lost game: the bombs go off.</extracomment>
        <translation>¡¡BUUUUUM!!</translation>
    </message>
    <message>
        <source>You Stopped the Bombs</source>
        <translation>¡Bombas desactivadas!</translation>
    </message>
</context>
<context>
    <name>FirstRunGate</name>
    <message>
        <source>Moxikin 2 is starting</source>
        <extracomment>What a screen reader says while the game starts; no text is on screen then.</extracomment>
        <translation>Moxikin 2 se está iniciando</translation>
    </message>
</context>
<context>
    <name>DieGame</name>
    <message>
        <source>The Die Game</source>
        <extracomment>Window title.</extracomment>
        <translation>Juego del dado</translation>
    </message>
    <message>
        <source>red die</source>
        <translation>dado rojo</translation>
    </message>
    <message>
        <source>number 1</source>
        <translation>número 1</translation>
    </message>
    <message>
        <source>number 2</source>
        <translation>número 2</translation>
    </message>
    <message>
        <source>number 3</source>
        <translation>número 3</translation>
    </message>
    <message>
        <source>number 4</source>
        <translation>número 4</translation>
    </message>
    <message>
        <source>number 5</source>
        <translation>número 5</translation>
    </message>
    <message>
        <source>number 6</source>
        <translation>número 6</translation>
    </message>
    <message>
        <source>Good Guess!!!</source>
        <translation>¡¡¡Bien adivinado!!!</translation>
    </message>
    <message>
        <source>Wrong Guess</source>
        <translation>Número equivocado</translation>
    </message>
</context>
<context>
    <name>EightBallGame</name>
    <message>
        <source>EightBall Game</source>
        <extracomment>Window title.</extracomment>
        <translation>Juego de la bola ocho</translation>
    </message>
    <message>
        <source>pool table</source>
        <translation>mesa de billar</translation>
    </message>
    <message>
        <source>top left pocket</source>
        <translation>agujero superior izquierdo</translation>
    </message>
    <message>
        <source>top right pocket</source>
        <translation>agujero superior derecho</translation>
    </message>
    <message>
        <source>middle right pocket</source>
        <translation>agujero central derecho</translation>
    </message>
    <message>
        <source>middle left pocket</source>
        <translation>agujero central izquierdo</translation>
    </message>
    <message>
        <source>bottom right pocket</source>
        <translation>agujero inferior derecho</translation>
    </message>
    <message>
        <source>bottom left pocket</source>
        <translation>agujero inferior izquierdo</translation>
    </message>
    <message>
        <source>eight ball</source>
        <translation>bola ocho</translation>
    </message>
    <message>
        <source>Good Shot!!!</source>
        <translation>¡¡¡Buen tiro!!!</translation>
    </message>
    <message>
        <source>Missed The Hole</source>
        <translation>La bola no entró</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>What To Do With Your Moxikin</source>
        <extracomment>Window title, shown until the window names the pet.</extracomment>
        <translation>Qué hacer con tu Moxikin</translation>
    </message>
    <message>
        <source>What to do with %1</source>
        <extracomment>Window title; %1 is the pet&apos;s name.</extracomment>
        <translation>Qué hacer con %1</translation>
    </message>
</context>
<context>
    <name>GameInstructions</name>
    <message>
        <source>Game Instructions</source>
        <extracomment>Window title.</extracomment>
        <translation>Instrucciones del juego</translation>
    </message>
    <message>
        <source>EXIT</source>
        <extracomment>Button that closes the instructions; little room, written in capitals as on the game&apos;s other buttons.</extracomment>
        <translation>SALIR</translation>
    </message>
</context>
<context>
    <name>PetWindow</name>
    <message>
        <source>Feed The Pet</source>
        <extracomment>Tooltip and name of the care button with the strawberry.</extracomment>
        <translation>Dar de comer a la mascota</translation>
    </message>
    <message>
        <source>Gives the pet food when it is hungry; it grows a little with each meal</source>
        <extracomment>What the care button with the strawberry does, for screen readers.</extracomment>
        <translation>Da de comer a la mascota cuando tiene hambre; crece un poco con cada comida</translation>
    </message>
    <message>
        <source>Play With The Pet</source>
        <extracomment>Tooltip and name of the care button with the eight ball.</extracomment>
        <translation>Jugar con la mascota</translation>
    </message>
    <message>
        <source>Opens the game of the pet&apos;s toy when it wants to play</source>
        <extracomment>What the care button with the eight ball does, for screen readers.</extracomment>
        <translation>Abre el juego de su juguete cuando la mascota quiere jugar</translation>
    </message>
    <message>
        <source>Clean The Play Pen</source>
        <extracomment>Tooltip and name of the care button with the rubbish bin.</extracomment>
        <translation>Limpiar el corralito</translation>
    </message>
    <message>
        <source>Cleans the play pen when it has become dirty</source>
        <extracomment>What the care button with the rubbish bin does, for screen readers.</extracomment>
        <translation>Limpia el corralito cuando está sucio</translation>
    </message>
    <message>
        <source>Heal The Pet</source>
        <extracomment>Tooltip and name of the care button with the syringe.</extracomment>
        <translation>Curar a la mascota</translation>
    </message>
    <message>
        <source>Gives the pet medicine when it is unwell</source>
        <extracomment>What the care button with the syringe does, for screen readers.</extracomment>
        <translation>Da medicina a la mascota cuando no se encuentra bien</translation>
    </message>
    <message>
        <source>No request</source>
        <extracomment>Name of the request label for screen readers while the pet asks for nothing.</extracomment>
        <translation>Sin peticiones</translation>
    </message>
    <message>
        <source>Pets Name</source>
        <extracomment>Window title of the pet window until the pet&apos;s name and town replace it.</extracomment>
        <translation>Nombre de la mascota</translation>
    </message>
    <message>
        <source>Information</source>
        <extracomment>Title of the frame around the pet&apos;s request.</extracomment>
        <translation>Información</translation>
    </message>
    <message>
        <source>Request answered: %1</source>
        <extracomment>Said by screen readers; %1 is the request the player has just answered.</extracomment>
        <translation>Petición atendida: %1</translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>Menu of the pet window&apos;s menu bar.</extracomment>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Pet Statistics</source>
        <extracomment>Item of the File menu; opens the pet&apos;s statistics.</extracomment>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Instructions</source>
        <extracomment>Item of the File menu; opens the game&apos;s instructions.</extracomment>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>Reset Pet</source>
        <extracomment>Item of the File menu; opens the window that starts again with a new pet.</extracomment>
        <translation>Restablecer mascota</translation>
    </message>
    <message>
        <source>Sleep While I&apos;m Away</source>
        <extracomment>Checkable item of the File menu: the pet sleeps while the session is locked, the screen saver runs or the computer sleeps.</extracomment>
        <translation>Dormir en mi ausencia</translation>
    </message>
    <message>
        <source>Start With My Session</source>
        <extracomment>Checkable item of the File menu: the game starts when the player logs in.</extracomment>
        <translation>Abrir al iniciar sesión</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Menu of the pet window&apos;s menu bar.</extracomment>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>About Moxikin 2</source>
        <extracomment>Item of the About menu; &quot;Moxikin 2&quot; is the game&apos;s name.</extracomment>
        <translation>Acerca de Moxikin 2</translation>
    </message>
    <message>
        <source>Your desktop does not let Moxikin 2 keep its window on top. Choose &quot;Always on Top&quot; or &quot;Keep Above Others&quot; in the window menu of its title bar instead.</source>
        <extracomment>The quoted names are those of the window menu&apos;s item in common desktops.</extracomment>
        <translation>Tu escritorio no deja que Moxikin 2 mantenga su ventana siempre encima. En su lugar, elige «Siempre encima» o «Mantener por encima de las demás» en el menú de ventana de su barra de título.</translation>
    </message>
    <message>
        <source>Your choice holds until Moxikin 2 ends, but it could not be kept for the next time: %1</source>
        <extracomment>%1 says why the choice could not be written to its file.</extracomment>
        <translation>Tu elección se mantiene hasta que se cierre Moxikin 2, pero no se pudo guardar para la próxima vez: %1</translation>
    </message>
    <message>
        <source>Moxikin 2 could not change how it starts: %1</source>
        <extracomment>%1 says why the desktop&apos;s start-up entry could not be written or removed.</extracomment>
        <translation>Moxikin 2 no pudo cambiar la forma en que se inicia: %1</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <extracomment>Window title of the pet window: %1 is the pet&apos;s name, %2 the town it lives in.</extracomment>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>Keep The Pet Above Other Windows</source>
        <extracomment>Checkable item of the File menu, for a pet without a name.</extracomment>
        <translation>Mantener a la mascota siempre encima</translation>
    </message>
    <message>
        <source>Show The Pet In The Panel</source>
        <extracomment>Checkable item of the File menu, for a pet without a name.</extracomment>
        <translation>Mostrar a la mascota en el panel</translation>
    </message>
    <message>
        <source>Keep %1 Above Other Windows</source>
        <extracomment>Checkable item of the File menu; %1 is the pet&apos;s name.</extracomment>
        <translation>Mantener a %1 siempre encima</translation>
    </message>
    <message>
        <source>Show %1 In The Panel</source>
        <extracomment>Checkable item of the File menu: the pet in the desktop&apos;s panel (system tray); %1 is the pet&apos;s name.</extracomment>
        <translation>Mostrar a %1 en el panel</translation>
    </message>
    <message>
        <source>%1&apos;s Play Pen (Asleep)</source>
        <extracomment>Title of the frame around the sleeping pet; %1 is its name.</extracomment>
        <translation>Corralito de %1 (durmiendo)</translation>
    </message>
    <message>
        <source>%1&apos;s Play Pen</source>
        <extracomment>Title of the frame around the pet; %1 is its name.</extracomment>
        <translation>Corralito de %1</translation>
    </message>
</context>
<context>
    <name>MarblesGame</name>
    <message>
        <source>The Marbels Game</source>
        <extracomment>Window title.</extracomment>
        <translation>Juego de canicas</translation>
    </message>
    <message>
        <source>yellow marble</source>
        <translation>canica amarilla</translation>
    </message>
    <message>
        <source>green marble</source>
        <translation>canica verde</translation>
    </message>
    <message>
        <source>grey marble</source>
        <translation>canica gris</translation>
    </message>
    <message>
        <source>red marble</source>
        <translation>canica roja</translation>
    </message>
    <message>
        <source>blue marble</source>
        <translation>canica azul</translation>
    </message>
    <message>
        <source>pink marble</source>
        <translation>canica rosa</translation>
    </message>
    <message>
        <source>bag of marbles</source>
        <translation>bolsa de canicas</translation>
    </message>
    <message>
        <source>Correct Colour</source>
        <translation>Color correcto</translation>
    </message>
    <message>
        <source>Wrong Colour</source>
        <translation>Color equivocado</translation>
    </message>
</context>
<context>
    <name>PetChoicePage</name>
    <message>
        <source>Sea Life</source>
        <translation>Vida marina</translation>
    </message>
    <message>
        <source>Cats And Dogs</source>
        <translation>Gatos y perros</translation>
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
        <translation>Insectos</translation>
    </message>
    <message>
        <source>Misc.</source>
        <extracomment>Short for miscellaneous: the pets that fit no other section.</extracomment>
        <translation>Varios</translation>
    </message>
    <message>
        <source>Please Choose Your Pet</source>
        <extracomment>Window title of the first adoption page.</extracomment>
        <translation>Elige tu mascota</translation>
    </message>
    <message>
        <source>The Egg is a random Pet for that section.</source>
        <translation>Huevo: una mascota al azar de su sección.</translation>
    </message>
    <message>
        <source>egg</source>
        <extracomment>What the picture beside the note on eggs shows, for screen readers.</extracomment>
        <translation>huevo</translation>
    </message>
    <message>
        <source>BACK</source>
        <extracomment>Button to the previous adoption page; little room.</extracomment>
        <translation>ATRÁS</translation>
    </message>
    <message>
        <source>FORWARD</source>
        <extracomment>Button to the next adoption page; little room.</extracomment>
        <translation>SIGUIENTE</translation>
    </message>
    <message>
        <source>Next Selections</source>
        <extracomment>Tooltip of the FORWARD button.</extracomment>
        <translation>Siguiente paso</translation>
    </message>
    <message>
        <source>EXIT</source>
        <extracomment>Button that leaves the adoption; little room.</extracomment>
        <translation>SALIR</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Tooltip of the EXIT button.</extracomment>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>ToyChoicePage</name>
    <message>
        <source>Please Choose Your Pets Toys</source>
        <extracomment>Window title of the second adoption page.</extracomment>
        <translation>Elige el juguete de tu mascota</translation>
    </message>
    <message>
        <source>Pick your pets toy!</source>
        <translation>¡Escoge el juguete de tu mascota!</translation>
    </message>
    <message>
        <source>BACK</source>
        <extracomment>Button to the previous adoption page; little room.</extracomment>
        <translation>ATRÁS</translation>
    </message>
    <message>
        <source>Previous Selection</source>
        <extracomment>Tooltip of the BACK button.</extracomment>
        <translation>Paso anterior</translation>
    </message>
    <message>
        <source>FORWARD</source>
        <extracomment>Button to the next adoption page; little room.</extracomment>
        <translation>SIGUIENTE</translation>
    </message>
    <message>
        <source>Next Selection</source>
        <extracomment>Tooltip of the FORWARD button.</extracomment>
        <translation>Siguiente paso</translation>
    </message>
    <message>
        <source>EXIT</source>
        <extracomment>Button that leaves the adoption; little room.</extracomment>
        <translation>SALIR</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Tooltip of the EXIT button.</extracomment>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>PetDetailsPage</name>
    <message>
        <source>Enter Your Pets Details</source>
        <extracomment>Window title of the last adoption page.</extracomment>
        <translation>Datos de tu mascota</translation>
    </message>
    <message>
        <source>Please Enter Your Pets Details Below</source>
        <translation>Escribe abajo los datos de tu mascota</translation>
    </message>
    <message>
        <source>Please Enter Your Pets Name</source>
        <translation>Nombre de tu mascota</translation>
    </message>
    <message>
        <source>Please Choose your Pets Gender.</source>
        <translation>¿Tu mascota es macho o hembra?</translation>
    </message>
    <message>
        <source>Male</source>
        <extracomment>The pet&apos;s gender; the record keeps the English word whatever is shown.</extracomment>
        <translation>Macho</translation>
    </message>
    <message>
        <source>Female</source>
        <extracomment>The pet&apos;s gender; the record keeps the English word whatever is shown.</extracomment>
        <translation>Hembra</translation>
    </message>
    <message>
        <source>Please Enter Your Pets Town Name</source>
        <translation>Ciudad de tu mascota</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <extracomment>Asks for the player&apos;s own name, not the pet&apos;s.</extracomment>
        <translation>Tu nombre</translation>
    </message>
    <message>
        <source>BACK</source>
        <extracomment>Button to the previous adoption page; little room.</extracomment>
        <translation>ATRÁS</translation>
    </message>
    <message>
        <source>Previous Selection</source>
        <extracomment>Tooltip of the BACK button.</extracomment>
        <translation>Paso anterior</translation>
    </message>
    <message>
        <source>FINISH</source>
        <extracomment>Button that ends the adoption and shows the new pet; little room.</extracomment>
        <translation>TERMINAR</translation>
    </message>
    <message>
        <source>Finish</source>
        <extracomment>Tooltip of the FINISH button.</extracomment>
        <translation>Terminar</translation>
    </message>
    <message>
        <source>EXIT</source>
        <extracomment>Button that leaves the adoption; little room.</extracomment>
        <translation>SALIR</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Tooltip of the EXIT button.</extracomment>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>PetStatisticsWindow</name>
    <message>
        <source>Your Pet&apos;s Stats</source>
        <extracomment>Window title, shown until the window names the pet.</extracomment>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Your Pets Age</source>
        <translation>Edad de tu mascota</translation>
    </message>
    <message>
        <source>Your Pets Weight</source>
        <translation>Peso de tu mascota</translation>
    </message>
    <message>
        <source> %1&apos;s Statistics</source>
        <extracomment>Window title; %1 is the pet&apos;s name. The leading space is part of the title.</extracomment>
        <translation> Estadísticas de %1</translation>
    </message>
</context>
<context>
    <name>PlaneGame</name>
    <message>
        <source>The Plane Game</source>
        <extracomment>Window title.</extracomment>
        <translation>Juego del avión</translation>
    </message>
    <message>
        <source>toy plane</source>
        <translation>avión de juguete</translation>
    </message>
    <message>
        <source>left runway</source>
        <translation>pista izquierda</translation>
    </message>
    <message>
        <source>middle runway</source>
        <translation>pista central</translation>
    </message>
    <message>
        <source>right runway</source>
        <translation>pista derecha</translation>
    </message>
    <message>
        <source>You Landed The Plane</source>
        <translation>¡Aterrizaje perfecto!</translation>
    </message>
    <message>
        <source>The Plane Couldnt Land</source>
        <translation>El avión no pudo aterrizar</translation>
    </message>
</context>
<context>
    <name>ResetWindow</name>
    <message>
        <source>Are You Sure?</source>
        <extracomment>Title of the small window that asks before the pet is reset.</extracomment>
        <translation>¿Seguro?</translation>
    </message>
    <message>
        <source>warning</source>
        <extracomment>What a screen reader says for the warning sign picture.</extracomment>
        <translation>advertencia</translation>
    </message>
    <message>
        <source>             Warning!               This will reset your Pet!</source>
        <extracomment>The runs of spaces break the label into its two lines in the narrow window.</extracomment>
        <translation>           ¡Atención!               ¡Perderás a tu mascota!</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Button that resets the pet; little room.</extracomment>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Button that keeps the pet and closes the window; little room.</extracomment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>You will need to restart the program after OK</source>
        <extracomment>Told once the player has chosen to reset the pet; OK names this message&apos;s own button.</extracomment>
        <translation>Tendrás que reiniciar el programa después de pulsar Aceptar.</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>Moxikin 2, Version %1.%2.%3</source>
        <extracomment>What a screen reader says for the title picture, which shows the program&apos;s name and version; %1, %2 and %3 are the major, minor and revision numbers.</extracomment>
        <translation>Moxikin 2, versión %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>GameWindow</name>
    <message>
        <source>Instructions</source>
        <extracomment>Menu bar item of a game window that opens the game&apos;s instructions.</extracomment>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>START</source>
        <extracomment>Button that starts a game&apos;s turn; little room.</extracomment>
        <translation>EMPEZAR</translation>
    </message>
    <message>
        <source>DONE</source>
        <extracomment>Button that ends a game and goes back to the pet; little room.</extracomment>
        <translation>LISTO</translation>
    </message>
</context>
<context>
    <name>HelpSections</name>
    <message>
        <source>General Information</source>
        <translation>Información general</translation>
    </message>
    <message>
        <source>You pet will get older as days go bye and he will get bigger the more you feed him. On average he will need to be feed about 5 times in 8 hour day. The reset button under the file menu should only be used as a last ditch thing. If you use the reset you will start again with your pet.</source>
        <translation>Tu mascota se hará mayor con el paso de los días y crecerá cuanto más le des de comer. Normalmente necesitará comer unas 5 veces en un día de 8 horas. La opción «Restablecer mascota» del menú Archivo es solo un último recurso: si la usas, empezarás de cero con tu mascota.</translation>
    </message>
    <message>
        <source>Feeding Your Pet</source>
        <translation>Dar de comer a tu mascota</translation>
    </message>
    <message>
        <source>Your pet like all things needs to eat, when he asks for food simpley press the food button and away you go. Each time you feed your pet he will grow a little bit and soon will be a little fatty.</source>
        <translation>Como todo ser vivo, tu mascota necesita comer: cuando te pida comida, pulsa el botón «Dar de comer a la mascota», el de la fresa, y listo. Cada vez que le des de comer crecerá un poquito, ¡y pronto estará gordita!</translation>
    </message>
    <message>
        <source>Playing With Your Pet</source>
        <translation>Jugar con tu mascota</translation>
    </message>
    <message>
        <source>Your Pet will become bored and lonely from time to time. When this happens you need to play with him. The game you play will be dependant on the choice you have made during the first time the program was run. Instructions for the games are accessable when you play it.</source>
        <translation>De vez en cuando, tu mascota se aburrirá y se sentirá sola. Cuando pase, tendrás que jugar con ella. El juego dependerá del juguete que elegiste la primera vez que abriste el programa. Mientras juegas, puedes consultar las instrucciones del juego.</translation>
    </message>
    <message>
        <source>When You Need To Clean Your Pet</source>
        <translation>Cuándo limpiar el corralito</translation>
    </message>
    <message>
        <source>Your pet can be a dirty little boy or girl when it wants to be, and when this happens you must clean its pen. If you dont the pet will become sick, if he becomes sick too often then he will die and you will have to start again.</source>
        <translation>Tu mascota puede ser muy cochinita cuando quiere, y cuando eso pasa tienes que limpiar su corralito. Si no lo haces, enfermará, y si enferma demasiadas veces, morirá y tendrás que empezar de nuevo.</translation>
    </message>
    <message>
        <source>What If Your Pet Is Sick</source>
        <translation>¿Y si tu mascota está enferma?</translation>
    </message>
    <message>
        <source>When your pet is sick he will let you know. If he is sick you must give him the medicine. This will fix him up and he will be happy again.</source>
        <translation>Cuando tu mascota esté enferma, te lo hará saber. Entonces tienes que darle la medicina: así se curará y volverá a estar contenta.</translation>
    </message>
</context>
<context>
    <name>NeedTexts</name>
    <message>
        <source>I&apos;m very hungry!!!</source>
        <translation>¡¡¡Tengo mucha hambre!!!</translation>
    </message>
    <message>
        <source>My play pen has become dirty!!!</source>
        <translation>¡¡¡Mi corralito está sucio!!!</translation>
    </message>
    <message>
        <source>Please play with me!</source>
        <translation>¡Juega conmigo, por favor!</translation>
    </message>
    <message>
        <source>I&apos;m unwell, please care for me!</source>
        <translation>¡No me encuentro bien, cuídame!</translation>
    </message>
</context>
<context>
    <name>Pet</name>
    <message>
        <source>Your pet has died, you have neglected it to much. You must now start again!</source>
        <translation>Tu mascota ha muerto: la has descuidado demasiado. ¡Ahora tienes que empezar de nuevo!</translation>
    </message>
</context>
<context>
    <name>PetInPanel</name>
    <message>
        <source>Exit</source>
        <extracomment>Item of the menu of the pet in the desktop&apos;s panel (system tray); ends the game.</extracomment>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Bring The Pet Forward</source>
        <extracomment>Item of the panel item&apos;s menu, for a pet without a name; shows the pet window.</extracomment>
        <translation>Mostrar a la mascota</translation>
    </message>
    <message>
        <source>Bring %1 Forward</source>
        <extracomment>Item of the panel item&apos;s menu; shows the pet window. %1 is the pet&apos;s name.</extracomment>
        <translation>Mostrar a %1</translation>
    </message>
    <message>
        <source>No request</source>
        <extracomment>Line of the panel item&apos;s tooltip while the pet asks for nothing.</extracomment>
        <translation>Sin peticiones</translation>
    </message>
    <message>
        <source>Asleep while you are away</source>
        <extracomment>Line of the panel item&apos;s tooltip while the pet sleeps.</extracomment>
        <translation>Durmiendo mientras no estás</translation>
    </message>
    <message>
        <source>%1: %2 %3</source>
        <extracomment>Title of the panel item past the danger mark while a request stands: %1 the pet window&apos;s caption, %2 the request, %3 the warning.</extracomment>
        <translation>%1: %2 %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>Title of the panel item while a request stands, or past the danger mark: %1 the pet window&apos;s caption, %2 the request or the warning.</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>PetOptions</name>
    <message>
        <source>Sea Life egg</source>
        <translation>Huevo de vida marina</translation>
    </message>
    <message>
        <source>Cats And Dogs egg</source>
        <translation>Huevo de gatos y perros</translation>
    </message>
    <message>
        <source>Moxikin 1 egg</source>
        <translation>Huevo de Moxikin 1</translation>
    </message>
    <message>
        <source>Reptiles egg</source>
        <translation>Huevo de reptiles</translation>
    </message>
    <message>
        <source>Insects egg</source>
        <translation>Huevo de insectos</translation>
    </message>
    <message>
        <source>Misc. egg</source>
        <translation>Huevo sorpresa</translation>
    </message>
</context>
<context>
    <name>PetRecord</name>
    <message>
        <source>%1 could not be read (%2), so it is left as it is.</source>
        <extracomment>%1 is the pet&apos;s file, %2 the reason.</extracomment>
        <translation>No se pudo leer %1 (%2), así que se deja como está.</translation>
    </message>
    <message>
        <source>%1 is not a regular file, so it is left as it is.</source>
        <extracomment>%1 is the pet&apos;s file.</extracomment>
        <translation>%1 no es un archivo normal, así que se deja como está.</translation>
    </message>
    <message>
        <source>%1 could not be written (%2).</source>
        <extracomment>%1 is the pet&apos;s file, %2 the reason.</extracomment>
        <translation>No se pudo escribir %1 (%2).</translation>
    </message>
</context>
<context>
    <name>PetStatistics</name>
    <message>
        <source>Your Pet is %1 day old</source>
        <extracomment>The pet&apos;s age on its first day; %1 is 1.</extracomment>
        <translation>Tu mascota tiene %1 día</translation>
    </message>
    <message numerus="yes">
        <source>Your Pet is %n days old</source>
        <extracomment>%n is the pet&apos;s age in days; never 1, which has a sentence of its own.</extracomment>
        <translation>
            <numerusform>Tu mascota tiene %n día</numerusform>
            <numerusform>Tu mascota tiene %n días</numerusform>
        </translation>
    </message>
    <message>
        <source>Your Pet Weighs %1 Grams</source>
        <extracomment>%1 is the pet&apos;s weight in grams, a number such as 0.2 written for the player&apos;s locale.</extracomment>
        <translation>Tu mascota pesa %1 gramos</translation>
    </message>
</context>
<context>
    <name>PlayerChoices</name>
    <message>
        <source>it is larger than a choices file can be</source>
        <extracomment>Why the player&apos;s choices file could not be read; follows its path in a sentence.</extracomment>
        <translation>es más grande de lo que puede ser un archivo de opciones</translation>
    </message>
    <message>
        <source>%1 is not a regular file; Moxikin 2 leaves it as it is.</source>
        <extracomment>%1 is the path of the player&apos;s choices file.</extracomment>
        <translation>%1 no es un archivo normal; Moxikin 2 lo deja como está.</translation>
    </message>
    <message>
        <source>%1 could not be read (%2); Moxikin 2 leaves it as it is.</source>
        <extracomment>%1 is the path of the player&apos;s choices file, %2 the reason.</extracomment>
        <translation>No se pudo leer %1 (%2); Moxikin 2 lo deja como está.</translation>
    </message>
    <message>
        <source>%1 could not be written (%2).</source>
        <extracomment>%1 is the path of the player&apos;s choices file, %2 the reason.</extracomment>
        <translation>No se pudo escribir %1 (%2).</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Your pet could not be saved: %1
Moxikin 2 carries on, but changes may be lost when it ends.</source>
        <extracomment>%1 says why the pet&apos;s file could not be written.</extracomment>
        <translation>No se pudo guardar tu mascota: %1
Moxikin 2 sigue funcionando, pero los cambios pueden perderse al cerrarlo.</translation>
    </message>
    <message>
        <source>%1 held %2 MB, far more than a pet&apos;s record, and made every save slow.
Your pet is kept as it was; the whole file is kept as %3.</source>
        <extracomment>%1 is the pet&apos;s file, %2 its size in megabytes, %3 the copy the whole file was moved to.</extracomment>
        <translation>%1 ocupaba %2 MB, mucho más que los datos de una mascota, y ralentizaba cada guardado.
Tu mascota se conserva como estaba; el archivo completo se guarda como %3.</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>%1 is not a regular file</source>
        <extracomment>%1 is a file&apos;s path.</extracomment>
        <translation>%1 no es un archivo normal</translation>
    </message>
</context>
<context>
    <name>SingleProgram</name>
    <message>
        <source>Another program (process %1) holds %2, so Moxikin 2 cannot tell whether it already runs for %3. That program was left alone; start Moxikin 2 again once it has ended.</source>
        <extracomment>Why the game does not start; %1 is a process number, %2 the lock file&apos;s path, %3 the settings file&apos;s path.</extracomment>
        <translation>Otro programa (proceso %1) tiene bloqueado %2, así que Moxikin 2 no puede saber si ya se está ejecutando para %3. No se ha tocado ese programa; vuelve a iniciar Moxikin 2 cuando haya terminado.</translation>
    </message>
    <message>
        <source>Moxikin 2 already runs for %1 (process %2) but could not be asked to come forward.</source>
        <extracomment>Why the game does not start; %1 is the settings file&apos;s path, %2 a process number.</extracomment>
        <translation>Moxikin 2 ya se está ejecutando para %1 (proceso %2), pero no se le pudo pedir que pase al frente.</translation>
    </message>
    <message>
        <source>Moxikin 2 already runs for %1 in another session.</source>
        <extracomment>Why the game does not start; %1 is the settings file&apos;s path.</extracomment>
        <translation>Moxikin 2 ya se está ejecutando para %1 en otra sesión.</translation>
    </message>
</context>
<context>
    <name>StartProgram</name>
    <message>
        <source>Your pet could not be read: %1
Moxikin 2 ends, so that no new pet is adopted over it. Start it again once the file can be read.</source>
        <extracomment>Message before the program ends; %1 is the reason the system gave, with the file&apos;s path.</extracomment>
        <translation>No se pudo leer tu mascota: %1
Moxikin 2 se cierra para que no se adopte una mascota nueva en su lugar. Vuelve a iniciarlo cuando se pueda leer el archivo.</translation>
    </message>
</context>
<context>
    <name>ToyOptions</name>
    <message>
        <source>Black ball for those pool players.</source>
        <translation>Bola negra para los amantes del billar.</translation>
    </message>
    <message>
        <source>Toy plane for the budding pilots</source>
        <translation>Avioncito para futuros pilotos</translation>
    </message>
    <message>
        <source>Blocks for the younger pets.</source>
        <translation>Bloques para los más pequeños.</translation>
    </message>
    <message>
        <source>Dice for the pets that like a game.</source>
        <translation>Dados para las mascotas juguetonas.</translation>
    </message>
    <message>
        <source>Marbels for those in it for fun.</source>
        <translation>Canicas para divertirse sin más.</translation>
    </message>
    <message>
        <source>This is for the naughty pet in all of us.</source>
        <translation>Para la mascota traviesa que hay en ti.</translation>
    </message>
</context>
<context>
    <name>Toys</name>
    <message>
        <source>dice</source>
        <translation>dados</translation>
    </message>
    <message>
        <source>The Die Game</source>
        <translation>Juego del dado</translation>
    </message>
    <message>
        <source>The aim of this game is to guess what the number the die is going to roll. You have 2 choices to make it fair and if you get it right your pet is happy, if not he is sad.</source>
        <translation>En este juego tienes que adivinar qué número va a salir en el dado. Para que sea justo, tienes 2 posibilidades: si aciertas, tu mascota estará contenta; si no, se pondrá triste.</translation>
    </message>
    <message>
        <source>black eight ball</source>
        <translation>bola ocho negra</translation>
    </message>
    <message>
        <source>The Eightball Game</source>
        <translation>Juego de la bola ocho</translation>
    </message>
    <message>
        <source>The aim of this game is to select which hole the ball is going to go into. You have 2 choices to make it fair and if you win your pet is happy, if not he is sad.</source>
        <translation>En este juego tienes que elegir en qué agujero va a entrar la bola. Para que sea justo, tienes 2 posibilidades: si ganas, tu mascota estará contenta; si no, se pondrá triste.</translation>
    </message>
    <message>
        <source>toy plane</source>
        <translation>avión de juguete</translation>
    </message>
    <message>
        <source>The Plane Game</source>
        <translation>Juego del avión</translation>
    </message>
    <message>
        <source>The aim of this game is to guess which runway is safe for the plane to land on. Choose the first, second or the third and if you are right your pet is happy, if not he is sad.</source>
        <translation>En este juego tienes que adivinar en qué pista puede aterrizar el avión sin peligro. Elige la primera, la segunda o la tercera: si aciertas, tu mascota estará contenta; si no, se pondrá triste.</translation>
    </message>
    <message>
        <source>alphabet blocks</source>
        <translation>bloques con letras</translation>
    </message>
    <message>
        <source>The Blocks Game</source>
        <translation>Juego de bloques</translation>
    </message>
    <message>
        <source>The aim of this game is remeber which blocks appeared and in what order. You then type the order into the box and pressed finish. If you have won then your pet is happy, if not he is sad.</source>
        <translation>En este juego tienes que recordar qué bloques aparecieron y en qué orden. Luego escribe el orden en la casilla y pulsa TERMINAR. Si ganas, tu mascota estará contenta; si no, se pondrá triste.</translation>
    </message>
    <message>
        <source>bag of marbles</source>
        <translation>bolsa de canicas</translation>
    </message>
    <message>
        <source>The Marbels Game</source>
        <translation>Juego de canicas</translation>
    </message>
    <message>
        <source>The aim of this game is to guess which colour marbel is going to be roled next. You have 2 choices to make it fair and if you win your pet is happy, if not he is sad.</source>
        <translation>En este juego tienes que adivinar de qué color será la próxima canica que salga. Para que sea justo, tienes 2 posibilidades: si ganas, tu mascota estará contenta; si no, se pondrá triste.</translation>
    </message>
    <message>
        <source>bomb</source>
        <translation>bomba</translation>
    </message>
    <message>
        <source>The Bomb Game</source>
        <translation>Juego de la bomba</translation>
    </message>
    <message>
        <source>The aim of this game is to stop the bomb&apos;s from going off. In order to do this you must click one of the coloured wires. If you click the right one you have won, if you cliock the wrong one?.................</source>
        <translation>En este juego tienes que evitar que estallen las bombas. Para ello, haz clic en uno de los cables de colores. Si eliges el correcto, ganas. ¿Y si eliges el equivocado?.................</translation>
    </message>
</context>
</TS>
