#!/usr/bin/env python3
"""Writes the bonus yard (scene 29, reached from the machine shop) and its own templates: a walled
yard where the hero walks and shoots, takes the car that drives round the yard and drives it, drops
grenades from the machine chosen in the shop on the zombies held at the barrier, meets the
gunmen and watches a bike ride up to its stop. Built from the hazard templates; run it again when they change."""
import sys

sys.dont_write_bytecode = True  # importing the hazard generator leaves no cache in tools/
from make_hazard_assets import BOX, CYLINDER, car_shell, figure, shape, waypoints, wheels
from make_hazard_assets import TEMPLATES as HAZARD_TEMPLATES
from scenejson import comp, obj, path, tmpl
from scenejson import write as write_asset

HUB = 1  # where the back key and the back button go


def with_parts(template, name, tag=None, extra=()):
    """A copy of a hazard template under another name, with more components."""
    t = dict(template, name=name, components=list(template.get("components", [])) + list(extra))
    if tag:
        t["tag"] = tag
    return t


TEMPLATES = {
    # Bullets tagged "Bullet", so that what carries CollisionDetection goes when one hits it.
    "YardBullet": with_parts(HAZARD_TEMPLATES["Bullet"], "YardBullet", tag="Bullet"),
    # A grenade that falls to the ground from above its launch point.
    "YardGrenade": with_parts(HAZARD_TEMPLATES["Grenade"], "YardGrenade", extra=[
        comp("SphereCollider", radius=0.5), comp("Rigidbody", mass=0.5)]),
    # The drivable car: the driving stick moves its character controller; "Seat" beside the
    # driver's door is where the hero gets out.
    "YardCar": obj("YardCar", components=[
        comp("CharacterController", radius=1.1, height=2.2, center=[0, 1.1, 0]),
        comp("BoxCollider", size=[2, 1.6, 4], center=[0, 0.9, 0]),
        comp("Radar", enabled=False, targetTag="Enemy", range=40.0),
    ], children=[car_shell()] + wheels(1) + [obj("Seat", pos=[-2.7, 0, 0])]),
}


def screen(name, anchor, pos, size, *extra, active=True, children=()):
    return obj(name, active=active, children=children,
               components=[comp("ScreenRect", anchor=anchor, position=pos, size=size)] + list(extra))


def label(text, colour=(1, 1, 1, 1)):
    return comp("TextMesh", text=text, characterSize=1.0, anchor=4, color=list(colour))


def button(name, anchor, pos, size, caption, colour, target, method, shortcut, *extra, active=True):
    return screen(name, anchor, pos, size, comp("Image", color=colour), label(caption),
                  comp("Button", target=path(target), method=method, shortcut=shortcut), *extra, active=active)


def wall(name, pos, scale):
    return obj(name, pos=pos, scale=scale, components=[
        comp("BoxCollider"), comp("MeshRenderer", shape=BOX, material="Brick")])


def world_text(name, pos, text, size=1.0, colour=(1, 1, 1, 1)):
    return obj(name, pos=pos, components=[comp("TextMesh", text=text, characterSize=size, anchor=4, color=list(colour))])


def vehicle_refs():
    refs = {"car1": path("Car1"), "dummyCar1": path("TrafficCar1"), "carCam": path("CarCam"),
            "mainCam": path("Main Camera"), "carControlls": path("Controls/Driving"),
            "joyStick": path("Controls/Joystick"), "btn_Character": path("Controls/LeaveCar"),
            "btn_Punch": path("Controls/Fire"),
            "playerHealth": [path("Hud/HealthFrame"), path("Hud/HealthBar")],
            "playerLife": [path(f"Hud/Lives/Life{i}") for i in range(5)]}
    refs.update({field: path(f"Controls/Driving/{name}") for field, name in
                 [("gas", "Gas"), ("back", "Back"), ("left", "Left"), ("right", "Right"), ("handBrake", "HandBrake")]})
    return refs


def controls():
    refs = vehicle_refs()
    leaver = dict(refs, player=path("Hero"), playerCube1=path("Car1/Seat"))
    # The driving pictures sit on the edges of the driving stick: pressing one pushes the stick there.
    stick_x, stick_y = 160, 160
    arrows = [("Gas", [0, 95], "Gas"), ("Back", [0, -95], "Back"), ("Left", [-95, 0], "Left"), ("Right", [95, 0], "Right")]
    driving = [screen("Wheel", [0, 0], [stick_x, stick_y], [240, 240],
                      comp("Joystick", controller=path("Car1"), moveSpeed=12.0, turnSpeed=90.0))]
    driving += [screen(n, [0, 0], [stick_x + dx, stick_y + dy], [70, 36], comp("Image", enabled=False, color=[0.15, 0.15, 0.2, 0.8]),
                       label(t)) for n, (dx, dy), t in arrows]
    driving.append(screen("HandBrake", [1, 0], [-120, 90], [200, 60], comp("Image", enabled=False, color=[0.72, 0.18, 0.16, 1]),
                          label("Hand brake")))
    return obj("Controls", children=[
        screen("Joystick", [0, 0], [160, 160], [240, 240], comp("Joystick", controller=path("Hero"), moveSpeed=5.0)),
        obj("Driving", active=False, children=driving),
        screen("Fire", [1, 0], [-120, 90], [200, 60], comp("Image", color=[0.2, 0.2, 0.25, 0.85]), label("Fire: Return")),
        button("Grenade", [1, 0], [-120, 170], [200, 60], "Grenade: Space", [0.92, 0.5, 0.12, 1], "Machines", "gernade", "Space"),
        button("LeaveCar", [1, 0], [-120, 250], [200, 60], "Leave car: E", [0.16, 0.42, 0.82, 1], "Controls/LeaveCar",
               "btn_Transformar", "E", comp("carLeaver", **leaver), active=False),
        button("Back", [0, 1], [100, -90], [160, 50], "Back", [0.72, 0.18, 0.16, 1], "Controls/Back", "Load", "Escape",
               comp("SceneLink", sceneIndex=HUB)),
    ]), refs


def hud():
    return obj("Hud", children=[
        screen("ScoreLabel", [1, 1], [-200, -35], [120, 40], label("Score")),
        screen("Score", [1, 1], [-90, -35], [100, 40], label("0"), comp("BulletHit", scoreCal=path("Hud/Score"))),
        screen("GrenadesLabel", [1, 1], [-200, -80], [120, 40], label("Grenades")),
        screen("Grenades", [1, 1], [-90, -80], [100, 40], label("0")),
        screen("HealthFrame", [0, 1], [100, -140], [160, 22], comp("Image", color=[0.1, 0.1, 0.12, 0.9])),
        screen("HealthBar", [0, 1], [100, -140], [150, 14], comp("Image", color=[0.2, 0.8, 0.3, 1])),
        obj("Lives", children=[obj(f"Life{i}") for i in range(5)]),
    ])


def machines():
    """The four machines of the shop in a row before the barrier; grenades drop above the chosen one."""
    colours = ["Yellow", "Red", "Steel", "Grey"]
    parts = [shape(CYLINDER, "Steel", [0, 2.5, -3], [0.6, 0.4, 0.6], name="Turret")]
    for i, colour in enumerate(colours, start=1):
        x = -9 + 6 * (i - 1)
        parts.append(shape(BOX, colour, [x, 0.6, 0], [2.2, 1.2, 3], name=f"Machine{i}"))
        parts.append(world_text(f"Number{i}", [x, 2.0, 0], str(i), 1.2))
        parts.append(obj(f"Pad{i}", pos=[x, 0, 4]))
    return obj("Machines", pos=[10, 0, 6], components=[comp(
        "cuberorate", cube=path("Machines/Turret"), gernad=tmpl("YardGrenade"),
        gernade_Total_value=10, countgernade=path("Hud/Grenades"),
        **{f"gernadepos{i}": path(f"Machines/Pad{i}") for i in range(1, 5)})], children=parts)


def zombies():
    """Zombies walk from the north wall to the barrier and wait there for a grenade."""
    out = [obj("ZoombieStop", pos=[10, 0.6, 14], components=[
        comp("BoxCollider"), comp("MeshRenderer", shape=BOX, material="Bars")], scale=[24, 1.2, 0.4])]
    for i, (member, templ, x) in enumerate([("CharterScript", "Zombie", 3), ("charterscript5", "Zombie5", 8),
                                           ("CharterScript", "Zombie", 13), ("charterscript5", "Zombie5", 18)]):
        route = f"ZombiePath{i}"
        out.append(waypoints(route, [[x, 0, 26], [x, 0, 12], [x, 0, 4]]))
        out.append(obj(f"Zombie{i}", template=templ, tag="Enemy", pos=[x, 0, 26], rot=[0, 180, 0],
                       components=[comp(member, pathsGiven=path(route))]))
    return out


def scenery():
    """The yard's life: a watch tower with a turning searchlight, fans on the wall, turrets that
    keep the hero in their sights, a flag that faces the middle of the yard and a slowly turning crate."""
    def turning(name, member, pos, scale, material, **fields):
        return obj(name, pos=pos, scale=scale, components=[comp("MeshRenderer", shape=BOX, material=material),
                                                          comp(member, **fields)])
    return [
        wall("Tower", [-26, 4, 26], [3, 8, 3]),
        turning("Searchlight", "Rotatiion", [-26, 8.6, 26], [0.6, 0.6, 2.4], "Yellow"),
        turning("Fan1", "Rotatiion2", [8, 2.2, 29.2], [2.4, 0.3, 0.3], "Steel"),
        turning("Fan2", "slowrotate2", [16, 2.2, 29.2], [2.4, 0.3, 0.3], "Steel", rotateSpeed=60.0),
        turning("Crate", "cuberotatecamera", [22, 0.8, -22], [1.6, 1.6, 1.6], "Brick"),
        obj("Turret1", pos=[-20, 3.4, 29], components=[comp("MeshRenderer", shape=BOX, material="Steel"),
                                                      comp("targetpod", target1=path("Hero"))], scale=[0.6, 0.6, 1.6]),
        obj("Turret2", pos=[29, 3.4, 20], components=[comp("MeshRenderer", shape=BOX, material="Steel"),
                                                     comp("targetpod1", target1=path("Hero"))], scale=[0.6, 0.6, 1.6]),
        obj("Flag", pos=[-26, 10, 26], scale=[0.1, 1.2, 2], components=[
            comp("MeshRenderer", shape=BOX, material="Red"), comp("flww")]),
        # The flag's pole, from the tower's roof up the edge the flag flies from as it faces the yard.
        obj("Flag pole", pos=[-26.7, 9.45, 26.7], scale=[0.1, 1.45, 0.1], components=[
            comp("MeshRenderer", shape=CYLINDER, material="Steel")]),
    ]


def bonus_yard():
    control_panel, refs = controls()
    return {"objects": [
        obj("Main Camera", pos=[0, 5, -19], rot=[18, 0, 0], tag="MainCamera", components=[
            comp("Camera", fieldOfView=60, backgroundColor=[0.45, 0.62, 0.85, 1]),
            comp("SmoothFollow", target=path("Hero"), distance=11.0, height=6.5, rotationDamping=3.0, heightDamping=2.0)]),
        obj("CarCam", active=False, pos=[-12, 5, -30], components=[
            comp("Camera", fieldOfView=60, backgroundColor=[0.45, 0.62, 0.85, 1]),
            comp("SmoothFollow", target=path("Car1"), distance=11.0, height=5.5, rotationDamping=2.5, heightDamping=2.0)]),
        obj("Ground", pos=[0, -0.5, 0], tag="scene", components=[
            comp("BoxCollider"), comp("MeshRenderer", shape=BOX, material="Floor")], scale=[60, 1, 60]),
        obj("Road", pos=[-12, 0.01, 0], scale=[5, 0.02, 56], components=[comp("MeshRenderer", shape=BOX, material="Grey")]),
        wall("WallNorth", [0, 1.5, 30], [60, 3, 1]), wall("WallSouth", [0, 1.5, -30], [60, 3, 1]),
        wall("WallWest", [-30, 1.5, 0], [1, 3, 60]), wall("WallEast", [30, 1.5, 0], [1, 3, 60]),
        world_text("Sign", [0, 4.5, 29.4], "BONUS YARD", 2.0, (1, 0.85, 0.3, 1)),
        obj("Hero", pos=[0, 0, -10], tag="Player", components=[
            comp("CharacterController", radius=0.4, height=2.0, center=[0, 1, 0]),
            comp("carPicker", **refs)], children=figure("Prison") + [
            obj("Gun", pos=[0.45, 1.3, 0.5], scale=[0.12, 0.12, 0.6], components=[
                comp("MeshRenderer", shape=BOX, material="Steel"),
                comp("EnemybulletShooter", spawner=path("Hero/Gun/Muzzle"), bullet=tmpl("YardBullet"))],
                children=[obj("Muzzle", pos=[0, 0, 1.2])])]),
        # The car drives up and down the road until the hero runs into it.
        waypoints("RoadPath", [[-12, 0, -24], [-12, 0, 24]]),
        obj("TrafficCar1", template="TrafficCar", pos=[-12, 0, -24], components=[
            comp("charterscript2", pathsGiven=path("RoadPath"), tag=1, speed=3.0)]),
        obj("Car1", template="YardCar", active=False, pos=[-12, 0, -40]),
        # Shooting range: blocks that go when a bullet hits them, and the gunmen.
        *[obj(f"Target{i}", pos=[-22 + 4 * i, 1, 27], scale=[2, 2, 3], components=[
            comp("BoxCollider"), comp("MeshRenderer", shape=BOX, material="Red"), comp("CollisionDetection")]) for i in range(3)],
        obj("Gunman1", template="Gunman", pos=[-4, 0, 24], rot=[0, 180, 0], components=[comp("CollisionDetection")]),
        obj("Gunman2", template="Gunman", pos=[24, 0, -4], rot=[0, 270, 0], components=[comp("CollisionDetection")]),
        # A bike that rides along the east wall and stops for good at its marker.
        waypoints("BikePath", [[27, 0, -26], [27, 0, 26]]),
        obj("BikeStop", pos=[27, 1, 12], tag="enemystop", components=[comp("BoxCollider", size=[2, 2, 0.2])]),
        obj("Bike", template="Bike", pos=[27, 0, -26], components=[comp("charterstopbike", pathsGiven=path("BikePath"))]),
        machines(),
        *zombies(),
        *scenery(),
        control_panel,
        hud(),
    ]}


def main():
    for name, t in TEMPLATES.items():
        write_asset(f"templates/{name}.json", t)
    write_asset("scenes/BonusYard.json", bonus_yard())


if __name__ == "__main__":
    main()
