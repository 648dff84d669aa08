# SPDX-License-Identifier: GPL-3.0-or-later
"""The returning pet the desktops' harnesses start the game on, in a settings folder of its
own: the record its adoption leaves for Rex of Perth, and the player's choices."""
import os

RECORD = """[Pet%20Data]
Name=Rex
Country=Perth
Animal=Lob
Toy=Dice
intCounter2={neglect}
intCounter3=1
intCounter4=1
Feed=I'm very hungry!!!
Clean=My play pen has become dirty!!!
Play=Please play with me!
Sick="I'm unwell, please care for me!"
"""


def write_returning_pet(config, neglect=1, more=(), choices=None):
    """Writes the pet's record into the folder the game takes for XDG_CONFIG_HOME, with its
    neglect score and each "key=value" line of `more` added, and the player's choices: the pet
    shown in the panel unless `choices` names others. Returns the choices file."""
    folder = os.path.join(config, "moxikin2")
    os.makedirs(os.path.join(folder, "choices"), exist_ok=True)
    with open(os.path.join(folder, "moxikin2.ini"), "w", encoding="utf-8") as file:
        file.write(RECORD.format(neglect=neglect) + "".join(f"{line}\n" for line in more))
    path = os.path.join(folder, "choices", "moxikin2.ini")
    with open(path, "w", encoding="utf-8") as file:
        file.write("[Choices]\n" + "".join(f"{key}={value}\n" for key, value in
                                           (choices or {"ShowInPanel": "true"}).items()))
    return path
