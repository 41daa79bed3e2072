#!/usr/bin/env python3
"""Writes assets/scenes/JoystickLevel.json: the level frame with the joystick hero, his controls and
health icons, doors, walls, locked doors, pickups, the cellmate and the police. Run it again when
the level frame changes."""
import json

from scenejson import ASSETS, comp, obj, path


def box(size, trigger=False):
    return comp("BoxCollider", size=size, **({"isTrigger": True} if trigger else {}))


def rect(x, y, w=90, h=90):
    return comp("ScreenRect", anchor=[1, 0], position=[x, y], size=[w, h])


def door(name, tag, pos, active=True):
    return obj(name, pos, tag, active, [box([2, 3, 0.3]), comp("Rigidbody", isKinematic=True, useGravity=False),
                                        comp("NavMeshObstacle"), comp("DoorRotate", enabled=False),
                                        comp("MeshRenderer", material="Steel")])


def pickup(name, tag, pos, active=True):
    return obj(name, pos, tag, active, [box([0.6, 0.6, 0.6]), comp("MeshRenderer", material="Yellow")])


def wall(name, pos, active=True):
    pieces = [obj(f"piece{i}", [i - 1.0, 0, 0], components=[comp("MeshRenderer", material="Concrete")]) for i in range(3)]
    return obj(name, pos, "Wall", active, [box([3, 3, 0.5]), comp("NavMeshObstacle"), comp("MeshRenderer", material="Concrete")], pieces)


def foe(name, tag, pos):
    return {"template": "JoystickEnemy", "name": name, "tag": tag, "position": pos,
            "components": [comp("EnemyController", enabled=False)]}


BUTTONS = ["punchBtn", "punchBtn2", "kickBtn", "kickBtn2", "Rod", "WallBreak", "Key"]


def build():
    scene = json.loads((ASSETS / "scenes" / "LevelFrame.json").read_text())
    roots = {o["name"]: o for o in scene["objects"]}
    camera = roots["Main Camera"]
    camera["components"].append(comp("herohealth", theNewMaterial="Spent",
                                      buttons=path("controllers/Btns"), joystick=path("controllers/joyStick"),
                                      pausebtn=path("controllers/pause"),
                                      **{f"life{i}": path(f"controllers/health/life{i}") for i in range(1, 8)}))
    controls = {c["name"]: c for c in roots["controllers"]["children"]}
    controls["Btns"]["children"] = [
        obj(f"btn_{op}", active=i < 4, components=[rect(-100 - 100 * (i % 4), 100 + 100 * (i // 4)),
                                                   comp("Button", target=path("Player"), method=op)])
        for i, op in enumerate(BUTTONS)]
    controls["joyStick"]["children"] = [
        obj("Move_Turn_Joystick", components=[comp("ScreenRect", anchor=[0, 0], position=[150, 150], size=[240, 240]),
                                              comp("Joystick", controller=path("Player"))])]
    controls["health"]["children"] = [obj(f"life{i}", [-4 + i * 0.5, 3.5, 0], components=[comp("MeshRenderer", shape=4, material="Red")])
                                      for i in range(1, 8)]
    roots["hud"]["children"].append(obj("kills", [3, 3, 0], components=[comp("TextMesh")]))
    for o in roots["Enemies templates"]["children"]:
        if o["name"] == "Guard":
            o.clear()
            o.update({"template": "JoystickEnemy", "name": "Guard"})

    hero = {"template": "JoystickHero", "name": "Player", "active": False, "position": [0, 0, 0],
            "components": [comp("HeroController",
                                KilledEnemies=path("hud/kills"), btns=path("controllers/Btns"),
                                pasuebtn=path("controllers/pause"), joysticks=path("controllers/joyStick"), map=path("map"),
                                arresteddialouge=path("story/arrested"), deathmessage=path("story/death"),
                                door=path("Cell door"), newmaindoor=path("Main door"), loc=path("Lock door"),
                                rod=path("Rod"), hammer=path("Hammer"), wallbreak=path("Breakable wall"),
                                notes=path("Notes"), spotlightred=path("Red light"))]}
    index = next(i for i, o in enumerate(scene["objects"]) if o["name"] == "Player")
    scene["objects"][index] = hero
    scene["objects"] += [
        obj("Floor", [0, -0.5, 0], components=[box([80, 1, 80])]),
        door("Cell door", "Door", [0, 1.5, 8]),
        door("Main door", "MDoor2", [10, 1.5, 8], active=False),
        door("Lock door", "MDoor3", [-10, 1.5, 8]),
        door("Locked door", "MDoor", [20, 1.5, 8]),
        wall("Wall", [0, 1.5, -8]),
        wall("Breakable wall", [10, 1.5, -8], active=False),
        pickup("Rod", "Rod", [4, 0.3, 0], active=False),
        pickup("Hammer", "Hammer", [-4, 0.3, 0], active=False),
        pickup("Key", "Key", [4, 0.3, 4]),
        pickup("Cash", "Cash", [-4, 0.3, 4]),
        obj("Notes", [0, 0.1, 3], active=False, components=[comp("MeshRenderer", shape=4, material="White")]),
        obj("Red light", [0, 4, 0], active=False, components=[comp("MeshRenderer", shape=1, material="Lamp")]),
        obj("story", children=[obj("arrested", active=False, components=[comp("TextMesh", text="Arrested!")]),
                               obj("death", active=False, components=[comp("TextMesh", text="You are dead")])]),
        foe("Cellmate", "Enemy", [3, 0, -3]),
        foe("Police 1", "PoliceMan", [-12, 0, -12]),
        foe("Police 2", "PoliceMan", [12, 0, -12]),
    ]
    return scene


if __name__ == "__main__":
    out = ASSETS / "scenes" / "JoystickLevel.json"
    out.write_text(json.dumps(build(), indent=1) + "\n")
    print("wrote", out)
