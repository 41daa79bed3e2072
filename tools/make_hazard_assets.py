#!/usr/bin/env python3
"""Writes the hazard and traffic assets: the clip lists of the gunman and the walkers, the templates
(gunman, bullet, grenade and its debris, helicopter, cars and their look-alikes, parked car, bike,
zombies, walkers, girl) and the yards that put each group on a floor: ShootersYard, SceneryYard,
WalkersYard and StreetYard. Scene 4's level file places the helicopter. Run it again when the
templates change."""
from scenejson import comp, obj, path, tmpl
from scenejson import write as write_asset


def shape(kind, material, pos=None, scale=None, name="Shape"):
    return obj(name, pos=pos, scale=scale, components=[comp("MeshRenderer", shape=kind, material=material)])


BOX, SPHERE, CAPSULE, CYLINDER = 0, 1, 2, 3


def figure(material):
    """The parts the clip player poses."""
    return [obj("Body", pos=[0, 1.1, 0], components=[comp("MeshRenderer", shape=CAPSULE, material=material)], children=[
        shape(SPHERE, "Skin", [0, 0.65, 0], name="Head"),
        shape(CAPSULE, material, [-0.4, 0.1, 0], name="LeftArm"),
        shape(CAPSULE, material, [0.4, 0.1, 0], name="RightArm"),
        shape(CAPSULE, material, [-0.15, -0.7, 0], name="LeftLeg"),
        shape(CAPSULE, material, [0.15, -0.7, 0], name="RightLeg"),
    ])]


# A figure's capsule stands just clear of its feet, so that rays cast from the feet or from the
# chest (inside the capsule) never meet the figure itself.
def figure_collider():
    return comp("CapsuleCollider", radius=0.4, height=2.0, center=[0, 1.05, 0])



CONTROLLERS = {
    "gunman": {"clips": [
        {"name": "walk", "length": 1.0, "loop": True},
        {"name": "Fire_standing", "length": 0.5, "loop": True},
    ]},
    "walker": {"clips": [
        {"name": "walk", "length": 1.0, "loop": True},
        {"name": "idle", "length": 1.0, "loop": True},
        {"name": "attack", "length": 0.8, "loop": True},
        {"name": "death", "length": 1.2, "loop": False},
    ]},
}


def walker_template(name, member, material, **fields):
    return obj(name, components=[
        figure_collider(),
        comp("Animation", controller="walker", clip="walk"),
        comp("AudioSource", playOnAwake=False),
        comp(member, frontoffSets=[0, 1, 0], **fields),
    ], children=figure(material))


# A wheel's own z is its axle, for the tyre's spin turns it about its own z: a disc 0.8 across.
def wheels(first, member="tyrerotate", enabled=True):
    out = []
    for i, (x, z) in enumerate([(-0.9, 1.2), (0.9, 1.2), (-0.9, -1.2), (0.9, -1.2)]):
        out.append(obj(f"Wheel{first + i}", pos=[x, 0.4, z], rot=[0, 90, 0], scale=[0.8, 0.8, 0.3],
                       components=[comp("MeshRenderer", shape=SPHERE, material="Grey"), comp(member, enabled=enabled)]))
    return out


def car_shell():
    return shape(BOX, "Red", [0, 0.9, 0], [2, 1, 4], name="Shell")


TEMPLATES = {
    "Gunman": obj("Gunman", tag="Gunman", components=[
        figure_collider(),
        comp("Animation", controller="gunman", clip="walk"),
        comp("AudioSource", playOnAwake=False),
        comp("StillEnemy", Myself=path("Gunman"), farDist=8.0, animationPlay="walk",
             fireSpark=path("Gunman/FireSpark"), enemyshootingSound="gunshot"),
    ], children=figure("Uniform") + [
        obj("FireSpark", pos=[0.4, 1.3, 0.7], scale=[0.15, 0.15, 0.15], active=False,
            components=[comp("MeshRenderer", shape=SPHERE, material="Lamp")]),
    ]),
    "Bullet": obj("Bullet", scale=[0.08, 0.08, 0.08], components=[
        comp("MeshRenderer", shape=SPHERE, material="Steel"),
        comp("SphereCollider", radius=0.5),
        comp("Rigidbody", mass=0.02, useGravity=False),
        comp("Bullet"),
    ]),
    "GrenadeDebris": obj("GrenadeDebris", components=[comp("AudioSource", playOnAwake=False)], children=[
        obj(f"Chunk{i}", pos=p, scale=[0.2, 0.2, 0.2], components=[comp("MeshRenderer", shape=BOX, material="Concrete")])
        for i, p in enumerate([[0.3, 0.2, 0], [-0.3, 0.4, 0.1], [0, 0.6, -0.3], [0.1, 0.3, 0.3]])
    ]),
    "Grenade": obj("Grenade", scale=[0.3, 0.3, 0.3], components=[
        comp("MeshRenderer", shape=SPHERE, material="Grey"),
        comp("gernatee", chunks=tmpl("GrenadeDebris"), blast="blast"),
    ]),
    "Helicopter": obj("Helicopter", components=[
        comp("CharacterController", radius=1.5, height=3.0),
        comp("heliControll"),
        comp("heliCrash", fighter=path("Helicopter/Fighter")),
    ], children=[
        obj("Fighter", components=[comp("MeshRenderer", shape=CAPSULE, material="Steel")], scale=[1.5, 1.2, 3], children=[
            obj("Rotor", pos=[0, 1, 0], scale=[4, 0.05, 0.2], components=[
                comp("MeshRenderer", shape=BOX, material="Grey"), comp("HelliRotor", rotationsPerMinute=300.0)]),
            obj("BigFan", pos=[0, 1.1, 0], scale=[0.3, 0.05, 0.3], components=[
                comp("MeshRenderer", shape=CYLINDER, material="Grey"), comp("heliBigFanRotate")]),
            obj("TailFan", pos=[0.3, 0.3, -1], scale=[0.05, 0.5, 0.1], components=[
                comp("MeshRenderer", shape=BOX, material="Grey"), comp("heliSmallFanRotate")]),
        ]),
    ]),
    # Drives its path; the hero takes it when he runs into it. Wheels are children 1 to 4.
    "TrafficCar": obj("TrafficCar", tag="car", components=[
        comp("BoxCollider", size=[2, 1.6, 4], center=[0, 0.9, 0]),
        comp("charterscript2", speed=5.0, tag=1, frontoffSets=[0, 0.9, 0]),
    ], children=[car_shell()] + wheels(1)),
    "DrivableCar": obj("DrivableCar", components=[
        comp("BoxCollider", size=[2, 1.6, 4], center=[0, 0.9, 0]),
        comp("Radar", enabled=False),
    ], children=[car_shell()] + wheels(1)),
    # A parked vehicle that a traffic sequence sets moving: wheels are its first four children.
    "ParkedCar": obj("ParkedCar", components=[
        comp("BoxCollider", size=[2, 1.6, 4], center=[0, 0.9, 0]),
        comp("CharterScript", enabled=False, frontoffSets=[0, 0.9, 0]),
    ], children=wheels(1, enabled=False) + [car_shell()]),
    "Bike": obj("Bike", components=[
        comp("BoxCollider", size=[0.5, 1.2, 1.8], center=[0, 0.6, 0]),
        comp("charterstopbike", speed=4.0, frontoffSets=[0, 0.6, 0]),
    ], children=[
        shape(BOX, "Yellow", [0, 0.6, 0], [0.3, 0.5, 1.5], name="Frame"),
        obj("FrontWheel", pos=[0, 0.35, 0.7], rot=[0, 90, 0], scale=[0.7, 0.7, 0.15],
            components=[comp("MeshRenderer", shape=SPHERE, material="Grey"), comp("tyrerotate1")]),
        obj("BackWheel", pos=[0, 0.35, -0.7], rot=[0, 90, 0], scale=[0.7, 0.7, 0.15],
            components=[comp("MeshRenderer", shape=SPHERE, material="Grey"), comp("tyrerotate1")]),
    ]),
    "Zombie": walker_template("Zombie", "CharterScript", "Prison"),
    "Zombie5": walker_template("Zombie5", "charterscript5", "Prison"),
    "Walker": walker_template("Walker", "CharterScript1", "Uniform", speed=2.0),
    "Girl": obj("Girl", components=[
        figure_collider(),
        comp("Animation", controller="walker", clip="idle"),
    ], children=figure("Skin")),
}


def floor(tag="scene"):
    return obj("Ground", pos=[0, -0.5, 0], tag=tag, scale=[1, 1, 1], components=[
        comp("BoxCollider", size=[200, 1, 200]), comp("MeshRenderer", shape=BOX, material="Concrete")])


def hero(pos, *extra, controller=False):
    comps = [comp("CharacterController")] if controller else [figure_collider()]
    return obj("Hero", pos=pos, tag="Player", components=comps + list(extra), children=figure("Prison"))


def text(name, pos=None, active=True):
    return obj(name, pos=pos, active=active, components=[comp("TextMesh", text="0")])


def waypoints(name, points):
    return obj(name, children=[obj(f"Point{i}", pos=p) for i, p in enumerate(points)])


def marker(name, pos, tag=None, size=(2, 2, 0.2)):
    return obj(name, pos=pos, tag=tag, components=[comp("BoxCollider", size=list(size))])


def shooters_yard():
    return {"objects": [
        obj("Main Camera", pos=[0, 8, -12], rot=[30, 0, 0], tag="MainCamera", components=[comp("Camera")]),
        floor(),
        hero([0, 0, 0]),
        obj("Gunman", template="Gunman", pos=[0, 0, 20]),
        obj("Launcher", pos=[5, 1, 0], components=[
            comp("EnemybulletShooter", spawner=path("Launcher/Muzzle"), bullet=tmpl("Bullet"))],
            children=[obj("Muzzle", pos=[0, 0, 1])]),
        obj("Score", components=[comp("BulletHit", scoreCal=path("Score/ScoreText"))], children=[text("ScoreText")]),
        obj("Machine", pos=[-5, 0, 0], components=[comp("cuberorate", cube=path("Machine/Cube"), gernad=tmpl("Grenade"),
            gernadepos1=path("Machine/Pad1"), gernadepos2=path("Machine/Pad2"), gernadepos3=path("Machine/Pad3"),
            gernadepos4=path("Machine/Pad4"), gernade_Total_value=3, countgernade=path("Machine/Count"))], children=[
            shape(BOX, "Yellow", [0, 1, 0], name="Cube"),
            obj("Pad1", pos=[-3, 0, 0]), obj("Pad2", pos=[-1, 0, 0]), obj("Pad3", pos=[1, 0, 0]), obj("Pad4", pos=[3, 0, 0]),
            text("Count", [0, 3, 0]),
        ]),
    ]}


def scenery_yard():
    def prop(name, member, pos, **fields):
        return obj(name, pos=pos, components=[comp("MeshRenderer", shape=BOX, material="Steel"), comp(member, **fields)])
    return {"objects": [
        obj("Main Camera", pos=[0, 5, -15], rot=[15, 0, 0], tag="MainCamera", components=[comp("Camera")]),
        floor(),
        prop("Rotor", "HelliRotor", [-6, 1, 0], rotationsPerMinute=10.0),
        prop("BigFan", "heliBigFanRotate", [-4, 1, 0]),
        prop("SmallFan", "heliSmallFanRotate", [-2, 1, 0]),
        prop("Turner", "Rotatiion", [0, 1, 0]),
        prop("FastTurner", "Rotatiion2", [2, 1, 0]),
        prop("SlowTurner", "slowrotate2", [4, 1, 0], rotateSpeed=45.0),
        prop("Tyre", "tyrerotate", [6, 1, 0]),
        prop("Tyre1", "tyrerotate1", [8, 1, 0]),
        obj("TestAids", pos=[0, 1, 5], components=[comp("HelliEffect"), comp("NewBehaviourScript1", m=2)]),
    ]}


def walkers_yard():
    gun_marks = [obj(f"Hit{i}", active=False, pos=[10 + 0.3 * i, 1, 12]) for i in range(1, 11)]
    return {"objects": [
        obj("Main Camera", pos=[0, 20, -20], rot=[40, 0, 0], tag="MainCamera", components=[comp("Camera")]),
        floor(),
        # Zombies walk at a barrier and wait there for a grenade.
        waypoints("ZombiePath", [[-10, 0, 0], [-10, 0, 10], [-10, 0, 20]]),
        marker("ZoombieStop", [-10, 1, 15], size=(6, 2, 0.2)),
        obj("Zombie", template="Zombie", pos=[-10, 0, 0], components=[comp("CharterScript", pathsGiven=path("ZombiePath"))]),
        obj("Zombie5", template="Zombie5", pos=[-12, 0, 0], components=[comp("charterscript5", pathsGiven=path("ZombiePath"))]),
        # A patrol that loops back to its start.
        waypoints("PatrolPath", [[0, 0, 0], [0, 0, 6], [4, 0, 6]]),
        obj("Walker", template="Walker", pos=[0, 0, 0], components=[comp("CharterScript1", pathsGiven=path("PatrolPath"))]),
        # The gunfire scene and the girl's scene at the "stopGirl" marker.
        waypoints("SoldierPath", [[10, 0, 0], [10, 0, 20]]),
        marker("stopGirl", [10, 1, 8]),
        obj("Soldier", template="Walker", pos=[10, 0, 0], components=[comp("CharterScript1", enabled=False),
            comp("charterscript3", pathsGiven=path("SoldierPath"), frontoffSets=[0, 1, 0],
                 **{f"chunks{i}": path(f"GunMarks/Hit{i}") for i in range(1, 11)},
                 zombieblood=path("Blood"), zoombieMota=path("ShotZombie"), gunsound=path("GunSound"),
                 zoombiedeath="death", bgbuttons=path("EndButtons"))]),
        obj("Soldier2", template="Walker", pos=[10, 0, -4], components=[comp("CharterScript1", enabled=False),
            comp("charterscript3", pathsGiven=path("SoldierPath"), frontoffSets=[0, 1, 0])]),
        obj("GunMarks", children=gun_marks),
        obj("Blood", active=False, pos=[10, 0.1, 12]),
        obj("ShotZombie", template="Zombie", pos=[12, 0, 12], components=[comp("CharterScript", enabled=False)]),
        obj("GunSound", active=False, components=[comp("AudioSource", clip="gunshot", loop=True)]),
        obj("EndButtons", active=False),
        waypoints("GirlPath", [[20, 0, 0], [20, 0, 20]]),
        marker("stopGirl", [20, 1, 8]),
        obj("Brute", template="Walker", pos=[20, 0, 0], components=[comp("CharterScript1", enabled=False),
            comp("charterscript4", pathsGiven=path("GirlPath"), frontoffSets=[0, 1, 0],
                 comondogirl=path("Girl"), btns=path("GirlButtons"))]),
        obj("Brute2", template="Walker", pos=[20, 0, -4], components=[comp("CharterScript1", enabled=False),
            comp("charterscript4", pathsGiven=path("GirlPath"), frontoffSets=[0, 1, 0])]),
        obj("Girl", template="Girl", pos=[20, 0, 9.5], rot=[0, 180, 0]),
        obj("GirlButtons", active=False),
        # A bike that stops for good, and a car that leaves at the road's end.
        waypoints("BikePath", [[30, 0, 0], [30, 0, 20]]),
        marker("BikeStop", [30, 1, 10], tag="enemystop"),
        obj("Bike", template="Bike", pos=[30, 0, 0], components=[comp("charterstopbike", pathsGiven=path("BikePath"))]),
        waypoints("RoadPath", [[40, 0, 0], [40, 0, 30]]),
        marker("boxend", [40, 1, 20]),
        obj("Car", template="TrafficCar", pos=[40, 0, 0], components=[comp("charterscript2", pathsGiven=path("RoadPath"))]),
    ]}


def street_yard():
    cars, dummies, spots = [], [], []
    for n in range(1, 6):
        x = 10 * n
        waypoints_name = f"Road{n}"
        dummies.append(waypoints(waypoints_name, [[x, 0, 0], [x, 0, 40]]))
        dummies.append(obj(f"DummyCar{n}", template="TrafficCar", pos=[x, 0, 0], components=[
            comp("charterscript2", pathsGiven=path(waypoints_name), tag=n)]))
        cars.append(obj(f"Car{n}", template="DrivableCar", active=False, pos=[x, 0, -20]))
        spots.append(obj(f"Spot{n}", pos=[x - 2.5, 0, 0]))
    refs = {f"car{n}": path(f"Car{n}") for n in range(1, 6)}
    refs.update({f"dummyCar{n}": path(f"DummyCar{n}") for n in range(1, 6)})
    refs.update(carCam=path("CarCam"), mainCam=path("Main Camera"), carControlls=path("Controls/Driving"),
                gas=path("Controls/Driving/Gas"), back=path("Controls/Driving/Back"), left=path("Controls/Driving/Left"),
                right=path("Controls/Driving/Right"), handBrake=path("Controls/Driving/HandBrake"),
                joyStick=path("Controls/Joystick"), btn_Character=path("Controls/LeaveCar"),
                btn_Punch=path("Controls/Punch"), btn_Sniper=path("Controls/Sniper"),
                playerHealth=[path("Controls/Health/Bar"), path("Controls/Health/Frame")],
                playerLife=[path(f"Controls/Lives/Life{i}") for i in range(5)])
    leaver = dict(refs, player=path("Hero"), **{f"playerCube{n}": path(f"Spot{n}") for n in range(1, 6)})
    driving = [obj(b, components=[comp("Image", enabled=False)]) for b in ["Gas", "Back", "Left", "Right", "HandBrake"]]
    return {"objects": [
        obj("Main Camera", pos=[0, 6, -10], rot=[20, 0, 0], tag="MainCamera", components=[comp("Camera")]),
        obj("CarCam", active=False, components=[comp("Camera")]),
        floor(),
        hero([0, 0, 0], comp("carPicker", **refs), controller=True),
        obj("Controls", children=[
            obj("Driving", active=False, children=driving),
            obj("Joystick"), obj("Punch"), obj("Sniper"),
            obj("LeaveCar", active=False, components=[comp("carLeaver", **leaver)]),
            obj("Health", children=[obj("Bar"), obj("Frame")]),
            obj("Lives", children=[obj(f"Life{i}") for i in range(5)]),
        ]),
        obj("ParkedCar", template="ParkedCar", pos=[-10, 0, 0]),
    ] + cars + dummies + spots}


def main():
    for name, c in CONTROLLERS.items():
        write_asset(f"controllers/{name}.json", c)
    for name, t in TEMPLATES.items():
        write_asset(f"templates/{name}.json", t)
    write_asset("scenes/ShootersYard.json", shooters_yard())
    write_asset("scenes/SceneryYard.json", scenery_yard())
    write_asset("scenes/WalkersYard.json", walkers_yard())
    write_asset("scenes/StreetYard.json", street_yard())


if __name__ == "__main__":
    main()
