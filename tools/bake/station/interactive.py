"""The wizard's station as its interactive episodes play it: the same stages, with scenes that stop for a lever to
drive them or for a piece to be dragged to its place, and the pictures of the pieces and the lever."""
from common import write, read, fmt, SITE, PEOPLE, VEHICLES
from stage import Stage, Part, Gone, Machine, Cargo, rig_text
from generic import layers
import wizard
import jobs

RAIL = wizard.RAIL
B = wizard.B
F = 'trains_game/h1/building_int/'
PIC = '/trains_game/station/kit/interactive.svg'


def room(x, y):
    """Room units to the drawing's, whose middle is the room's."""
    return (x - 512, y - 288)


def pieces_kit():
    """The pieces that the child drags, and the lever, as pictures; and the props of the scenes."""
    branch = ('<g id="branch"><path class="wood tube" stroke-width="14" fill="none" d="M-80 10q40-10 80-4t80-16M-30 6l-20-30M30 -2l24-28M60-10l10-24"/>'
              '<g class="leaf" stroke-width="2.5"><circle cx="-50" cy="-30" r="12"/><circle cx="26" cy="-34" r="11"/><circle cx="70" cy="-36" r="10"/>'
              '<circle cx="-76" cy="2" r="9"/></g><g class="sun-light"><circle cx="-50" cy="-30" r="4"/><circle cx="70" cy="-36" r="4"/></g></g>')
    kettle = ('<g id="kettle"><path class="plum form" data-shade="6" d="M-30 30q-10-40 10-56h40q20 16 10 56z"/>'
              '<path class="plum" stroke-width="3" d="M-20-26q20-16 40 0z"/><circle class="sun" stroke-width="3" cy="-34" r="7"/>'
              '<path class="ink-plum-line" stroke-width="6" fill="none" d="M30-10q20 0 16 20M-30-6l-22-14"/>'
              '<path class="sun" stroke-width="2" d="M-10 0l4 8l9 1l-7 6l2 9l-8-5l-8 5l2-9l-7-6l9-1z"/></g>')
    door = ('<g id="old_door"><rect class="wood form" data-shade="5" x="-30" y="-46" width="60" height="92" rx="6" transform="rotate(-8)"/>'
            '<path class="ink-wood-line" stroke-width="3" d="M-24-30l44 60M18-34l-40 62" transform="rotate(-8)"/>'
            '<circle class="slate" stroke-width="2" cx="18" cy="4" r="4" transform="rotate(-8)"/></g>')
    lever = ('<g id="lever_base"><rect class="slate form" x="-40" y="10" width="80" height="30" rx="10"/></g>'
             '<g id="lever_stick"><path class="steel tube" stroke-width="12" d="M0 14v-70"/><circle class="tomato form" cy="-62" r="18"/></g>')
    body = [branch, kettle, door, lever]
    exports = [
        f'<g data-export="trains_game/interactive/vetka1_magik_p1s2.png"><use href="#branch"/></g>',
        f'<g data-export="trains_game/interactive/SAMOVARholod_p1s3.png"><use href="#kettle"/></g>',
        f'<g data-export="trains_game/interactive/DVER_old.png"><use href="#old_door"/></g>',
        # the lever upright, and leaning over to the left; the game mirrors it for the right
        f'<g data-export="trains_game/interactive/switch_1.png" data-box="-60 -100 120 150"><use href="#lever_base"/><use href="#lever_stick"/></g>',
        f'<g data-export="trains_game/interactive/switch_2.png" data-box="-60 -100 120 150"><use href="#lever_base"/>'
        f'<g transform="rotate(-35 0 14)"><use href="#lever_stick"/></g></g>',
    ]
    write('wizard_int/pieces.svg', '<svg xmlns="http://www.w3.org/2000/svg" viewBox="-120 -120 720 240" width="720" height="240" stroke-width="3">\n'
          '  <!-- What the child works with in the wizard\'s episodes: the magic branch, the kettle and the old door that are\n'
          '       dragged, and the lever upright and pushed over. -->\n  <defs>' + ''.join(body) + '</defs>\n  ' +
          '\n  '.join(exports) + '\n</svg>\n')


def hide_all(bones):
    return {'hide': ' '.join(bones)}


def el_keys(bone, at, names, frames=30):
    """An animation that shows only one bone, moved so that its pivot lies on the skeleton's origin: the piece's own
    picture, which the game draws at the piece's place."""
    others = [n for n in names if n != bone]
    return {'frames': frames, 'hide': ' '.join(others), f'{bone}.x': -at[0], f'{bone}.y': -at[1]}


def write_int(name, svg_text, rigs):
    write(f'wizard_int/{name}.svg', svg_text)
    write(f'wizard_int/{name}.rig.json', rig_text(rigs))


def svg(comment, body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="-720 -400 1440 800" width="1440" height="800">\n'
            f'  <!-- {comment} -->\n  <style>{wizard.HUES}</style>\n  ' + '\n  '.join(body) + '\n</svg>\n')


def veh_keys(st, m, name):
    return st.filtered({'x': {'frames': 1, **st.machine_keys(m, name)}})['x']


def build():
    pieces_kit()
    k = wizard.kit()
    hr, pv = k.href, k.pivots

    # --- stage 0: the lever drives the logger's grab, one thicket at a time ---
    m = Machine('g20_logger', -330, RAIL)
    st = Stage([f'{F}section_1/stage_1_1.json'], '', machines=[m])
    thickets = [f'thicket_{i}' for i in (2, 3, 4, 5)]
    body = [f'<g id="{t}" data-pivot="{pv[t][0]} {pv[t][1]}"><use href="{hr(t)}"/></g>' for t in thickets] + [m.markup()]
    load = m.load_point()
    segs = [(1, 38), (110, 148), (185, 233), (291, 342)]
    drive = {'frames': 360}
    for t, (s, e) in zip(thickets, segs):
        drive[f'{t}.take'] = {'at': [round(load[0]), round(load[1])], 'by': 100, 'grow': 0.6, 'from': s, 'to': e}
    drive['vehicle_crane_boom.rock'] = {'by': 14, 'from': 0, 'to': 360, 'times': 4}
    drive['vehicle_grapple.rock'] = {'by': 20, 'from': 0, 'to': 360, 'times': 4, 'phase': 0.25}
    drive.update(st.filtered({'a': st.machine_keys(m, 'idle_1')})['a'])
    a1 = {'frames': 90, **st.filtered({'a': st.machine_keys(m, 'action_1')})['a']}
    a3 = {'frames': 130, 'hide': ' '.join(thickets), **st.filtered({'a': st.machine_keys(m, 'action_3')})['a']}
    idle = {'frames': 40, 'hide': ' '.join(thickets + ['vehicle']), }
    write_int('stage_1_1', svg('The logger at the thickets, for the lever: each push of the lever pulls one thicket off the '
                               'track. The lever-driven film is "action_2_interactive"; "idle_1" shows nothing, so that it can lie '
                               'in front of it.', body),
              {'skeleton': f'{F}section_1/stage_1_1.json',
               'animations': {'action_1': a1, 'idle_1': idle, 'action_2_interactive': drive, 'action_3': a3}})
    return k


def stage_keys(st, m, name, extra_frames=None):
    keys = st.filtered({'a': st.machine_keys(m, name)})['a']
    return keys


def bone(bid, pivot, inner):
    return f'<g id="{bid}" data-pivot="{fmt(pivot[0])} {fmt(pivot[1])}">{inner}</g>'


def build_rest(k):
    hr, pv = k.href, k.pivots
    people = '/trains_game/station/kit/people.svg'

    # --- stage 1: the branch into the trolley, then its companion back onto its seat ---
    m = Machine('g5_trolley', 190, RAIL, mirror=False)
    st = Stage([''], '', machines=[m])
    branch_at, branch_to = room(50, 384), room(643, 315)
    man_at, man_to = room(597, 321), room(508, 366)
    bag = (f'<g data-slot="bag_close1_shape_1"><path class="sand form" d="M{190 - 60} {RAIL - 74}q-6-30 10-40h30q16 10 10 40z"/></g>')
    body = [f'<g id="vetka1_magik_p1s2" data-pivot="{branch_at[0]} {branch_at[1]}"><use href="/trains_game/station/wizard_int/pieces.svg#branch" '
            f'x="{branch_at[0]}" y="{branch_at[1]}"/></g>',
            f'<g id="branch_loaded" data-pivot="{branch_to[0]} {branch_to[1] + 20}"><use href="/trains_game/station/wizard_int/pieces.svg#branch" '
            f'transform="translate({branch_to[0]} {branch_to[1] + 30}) scale(.8)"/></g>',
            m.markup(), bag,
            bone('ch_contur', man_at, f'<use href="{people}#rabbit_traveller" transform="translate({man_at[0]} {man_at[1] + 60}) scale(.7)"/>'),
            bone('seated', man_to, f'<use href="{people}#rabbit_traveller" transform="translate({man_to[0]} {man_to[1] + 40}) scale(.7)"/>')]
    bones = ['vetka1_magik_p1s2', 'branch_loaded', 'ch_contur', 'seated']
    st.more_bones = bones
    moved = {'vehicle.x': -100, 'branch_loaded.x': -100}
    a1 = {'frames': 90, **stage_keys(st, m, 'action_1'), 'hide': 'branch_loaded ch_contur seated'}
    i1 = {'frames': 60, **stage_keys(st, m, 'idle_1'), 'hide': 'branch_loaded ch_contur seated'}
    a2 = {'frames': 90, **stage_keys(st, m, 'idle_1'), 'hide': 'vetka1_magik_p1s2 seated',
          'vehicle.x': [[0, 0], [20, 0], [60, -100, 'in_out']], 'branch_loaded.x': [[0, 0], [20, 0], [60, -100, 'in_out']],
          'ch_contur.alpha': [[60, 0], [61, 1, 'step']], 'ch_contur.hop': {'by': 40, 'from': 60, 'to': 84}}
    i2 = {'frames': 60, **stage_keys(st, m, 'idle_1'), **moved, 'hide': 'vetka1_magik_p1s2 seated'}
    a3 = {'frames': 130, **stage_keys(st, m, 'action_3'), 'vehicle.x': -100, 'hide': 'vetka1_magik_p1s2 ch_contur'}
    a3['branch_loaded.x'] = -100
    a3['branch_loaded.drive_off'] = a3.get('vehicle.drive_off')
    a3['seated.drive_off'] = a3.get('vehicle.drive_off')
    a3['branch_loaded.alpha'] = a3['seated.alpha'] = a3.get('vehicle.alpha')
    el = el_keys('ch_contur', man_at, bones + ['vehicle', 'bag_close1_shape_1'])
    write_int('stage_1_2', svg('The trolley at the branch that lies across the track, for two episodes: the child drags the '
                               'magic branch into the trolley, and then its little companion onto its seat. The bag in slot '
                               '"bag_close1_shape_1" is never shown.', body),
              {'skeleton': f'{F}section_1/stage_1_2.json',
               'animations': {'action_1': a1, 'idle_1': i1, 'interactive_1': i1, 'action_2': a2, 'idle_2': i2, 'interactive_2': i2,
                              'action_3': a3, 'el_man_pzl': el}})

    # --- stage 2: the kettle onto the workers' fire, then the grinder onto the rails ---
    m = Machine('g15_trolley', 100, RAIL)
    st = Stage([''], '', machines=[m])
    kettle_at, kettle_to = room(591, 316), room(372, 371)
    grind_at, grind_to = room(581, 322), room(205, 371)
    grinder = lambda gid, x, y: (f'<g id="{gid}" data-pivot="{x} {y}"><rect class="steel form" x="{x - 26}" y="{y - 12}" width="52" height="28" rx="6"/>'
                                 f'<circle class="slate" stroke-width="3" cx="{x + 22}" cy="{y + 10}" r="14"/><path class="ink-tyre" stroke-width="6" d="M{x - 20} {y - 12}v-20h30"/></g>')
    body = [bone('crate', (kettle_at[0], RAIL - 70), f'<use href="{SITE}#crate" x="{kettle_at[0]}" y="{RAIL - 70}"/>'),
            f'<g id="fire" data-pivot="{kettle_to[0]} {kettle_to[1] + 40}"><path class="ink-wood-line" stroke-width="8" d="M{kettle_to[0] - 30} {kettle_to[1] + 50}l60-16M{kettle_to[0] - 30} {kettle_to[1] + 34}l60 16"/>'
            f'<path class="orange form" d="M{kettle_to[0] - 20} {kettle_to[1] + 40}q0-30 20-46q20 16 20 46z"/></g>',
            # the kettle on the fire stands behind the track, as the fire does
            f'<g id="kettle_placed" data-pivot="{kettle_to[0]} {kettle_to[1]}"><use href="/trains_game/station/wizard_int/pieces.svg#kettle" x="{kettle_to[0]}" y="{kettle_to[1] - 10}"/></g>',
            m.markup(),
            bone('kettle_bone', kettle_at, f'<g data-slot="SAMOVARholod_p1s3"><use href="/trains_game/station/wizard_int/pieces.svg#kettle" x="{kettle_at[0]}" y="{kettle_at[1]}"/></g>'),
            f'<g id="Ogon_2_p1s6" data-pivot="{kettle_at[0]} {kettle_at[1] - 40}"><use href="/kit/vehicle_parts.svg#puff" transform="translate({kettle_at[0]} {kettle_at[1] - 50}) scale(.6)"/></g>',
            grinder('5shlifMASHINKA_p1s3', grind_at[0], grind_at[1]), grinder('grinder_placed', grind_to[0], grind_to[1] + 40)]
    bones = ['fire', 'Ogon_2_p1s6', 'kettle_placed', '5shlifMASHINKA_p1s3', 'grinder_placed']
    st.more_bones = bones
    a1 = {'frames': 90, **stage_keys(st, m, 'action_1'), 'hide': 'kettle_placed 5shlifMASHINKA_p1s3 grinder_placed',
          'Ogon_2_p1s6 kettle_bone crate.x': [[0, -1450], [78, 0, 'out']]}
    i1 = {'frames': 60, **stage_keys(st, m, 'idle_1'), 'hide': 'kettle_placed 5shlifMASHINKA_p1s3 grinder_placed',
          'Ogon_2_p1s6.pulse': {'by': 0.2, 'period': 30}}
    a2 = {'frames': 90, **stage_keys(st, m, 'idle_1'), 'hide': 'Ogon_2_p1s6 grinder_placed kettle_bone',
          '5shlifMASHINKA_p1s3.alpha': [[40, 0], [41, 1, 'step']], '5shlifMASHINKA_p1s3.y': [[40, -60], [60, 0, 'out_bounce']],
          'kettle_placed.squash': {'by': 0.1, 'from': 0, 'to': 30}, 'fire.pulse': {'by': 0.15, 'period': 20}}
    i2 = {'frames': 60, **stage_keys(st, m, 'idle_1'), 'hide': 'Ogon_2_p1s6 grinder_placed kettle_bone',
          'fire.pulse': {'by': 0.15, 'period': 20}}
    a3 = {'frames': 130, **stage_keys(st, m, 'action_3'), 'hide': 'Ogon_2_p1s6 5shlifMASHINKA_p1s3 kettle_bone',
          'grinder_placed.shake': {'by': 2, 'from': 0, 'to': 60}, 'fire.pulse': {'by': 0.15, 'period': 20}}
    a3['crate.drive_off'] = a3.get('vehicle.drive_off')
    a3['crate.alpha'] = a3.get('vehicle.alpha')
    el = el_keys('5shlifMASHINKA_p1s3', grind_at, bones + ['vehicle', 'crate', 'kettle_bone'])
    write_int('stage_1_3', svg('The crane trolley brings a magic kettle and a rail grinder: the child puts the kettle on the '
                               'workers\' fire, and then the grinder by the rails.', body),
              {'skeleton': f'{F}section_1/stage_1_3.json',
               'animations': {'action_1': a1, 'idle_1': i1, 'interactive_1': i1, 'action_2': a2, 'idle_2': i2, 'interactive_2': i2,
                              'action_3': a3, 'el_shleif_machine': el}})


def two_layer(name_a, name_b, files, comment_a, comment_b, body_a, body_b, anims_a, anims_b):
    write_int(name_a, svg(comment_a, body_a), {'skeleton': files[0], 'animations': anims_a})
    write_int(name_b, svg(comment_b, body_b), {'skeleton': files[1], 'animations': anims_b})


def ruin_at(dx, parts):
    """The wizard's ruin or house moved along by dx, of the kit's pieces."""
    k = wizard.kit()
    return f'<g transform="translate({dx} 0)">' + ''.join(f'<use href="{k.href(p)}"/>' for p in parts) + '</g>'


def build_more(k):
    hr, pv = k.href, k.pivots
    people = '/trains_game/station/kit/people.svg'
    pieces = '/trains_game/station/wizard_int/pieces.svg'

    # --- stage 3: the old door and the broken roof into the garbage car (A); the ruin (B) ---
    m = Machine('g21_garbage_truck', 40, RAIL)
    st = Stage([''], '', machines=[m])
    door_at, door_to = room(249, 381), room(516, 399)
    roof_at, roof_to = room(244, 151), room(624, 351)
    body_a = [m.markup(),
              f'<g data-slot="DVER_old2"><use href="{pieces}#old_door" transform="translate({door_to[0]} {door_to[1] - 60}) scale(.7)"/></g>',
              bone('roof_piece', roof_at, f'<path class="spell form" d="M{roof_at[0] - 70} {roof_at[1] + 20}l70-50l70 50z"/>'),
              bone('roof_loaded', roof_to, f'<path class="spell form" d="M{roof_to[0] - 50} {roof_to[1] - 40}l50-30l50 30z"/>')]
    ka = lambda n: stage_keys(st, m, n)
    a = {'action_1': {'frames': 90, **ka('action_1'), 'hide': 'roof_piece roof_loaded'},
         'interactive_1': {'frames': 60, **ka('idle_1'), 'hide': 'roof_piece roof_loaded'},
         'action_2': {'frames': 90, **ka('idle_1'), 'hide': 'roof_loaded', 'vehicle_bin.rock': {'by': 14, 'from': 10, 'to': 80, 'times': 2},
                      'roof_piece.alpha': [[0, 0], [20, 0], [21, 1, 'step']]},
         'interactive_2': {'frames': 60, **ka('idle_1'), 'hide': 'roof_loaded'},
         'action_3': {'frames': 130, **ka('action_3'), 'hide': 'roof_piece'},
         'el_roof': el_keys('roof_piece', roof_at, ['vehicle', 'roof_loaded', 'DVER_old2'])}
    a['action_3']['roof_loaded.drive_off'] = a['action_3'].get('vehicle.drive_off')
    a['action_3']['roof_loaded.alpha'] = a['action_3'].get('vehicle.alpha')
    ruin = ruin_at(-520, ['ruin'])
    body_b = [bone('ruin_walls', (-300, B), ruin),
              bone('kr1_old', roof_at, f'<path class="spell form" d="M{roof_at[0] - 70} {roof_at[1] + 20}l70-50l70 50z"/>'),
              bone('DVER_old', door_at, f'<g data-slot="DVER_old"><use href="{pieces}#old_door" x="{door_at[0]}" y="{door_at[1]}"/></g>'
                                        f'<g data-slot="DVER_old_contur"><ellipse class="shadow" cx="{door_at[0]}" cy="{door_at[1] + 46}" rx="40" ry="6"/></g>')]
    b = {'action_1': {'frames': 90}, 'interactive_1': {'frames': 60}, 'action_2': {'frames': 90, 'hide': 'DVER_old'},
         'interactive_2': {'frames': 60, 'hide': 'DVER_old'}, 'action_3': {'frames': 130, 'hide': 'DVER_old kr1_old'}}
    two_layer('p2_stage1_g8', 'p2_stage1_vokzal', [f'{F}section_2/p2_stage1_g8.json', f'{F}section_2/p2_stage1_vokzal.json'],
              'The garbage car, for the episodes at the old station: the child throws the old door and then the broken roof into it.',
              'The old ruined station, its door fallen before it and its broken roof on top.', body_a, body_b, a, b)

    # --- stage 4: the spatula to the crack, then the moulding to the top of the wall: the box car (A), the house (B) ---
    m = Machine('g10_blue_freight_car', 290, RAIL)
    st = Stage([''], '', machines=[m])
    ka = lambda n: stage_keys(st, m, n)
    sp_at, sp_to = room(769, 402), room(178, 421)
    mo_at, mo_to = room(687, 392), room(250, 174)
    spatula = lambda x, y: f'<path class="steel form" d="M{x - 30} {y - 8}h36l20 8l-20 8h-36z"/><rect class="wood" stroke-width="2.5" x="{x + 20}" y="{y - 5}" width="40" height="10" rx="4"/>'
    moulding = lambda x, y: f'<path class="stone form" d="M{x - 60} {y + 10}q60-40 120 0v12h-120z"/><circle class="sun" stroke-width="2" cx="{x}" cy="{y - 6}" r="6"/>'
    body_a = [m.markup(), bone('SHPATEL4', sp_at, spatula(*sp_at)), bone('LEPNINAverh1_g10_blue_freight_car', mo_at, moulding(*mo_at))]
    a = {'action_1': {'frames': 90, **ka('action_1'), 'hide': 'SHPATEL4 LEPNINAverh1_g10_blue_freight_car', 'vehicle_door.x': [[80, 0], [90, -70, 'out']]},
         'interactive_1': {'frames': 60, **ka('idle_1'), 'vehicle_door.x': -70, 'hide': 'LEPNINAverh1_g10_blue_freight_car'},
         'action_2': {'frames': 90, **ka('idle_1'), 'vehicle_door.x': -70, 'hide': 'SHPATEL4', 'LEPNINAverh1_g10_blue_freight_car.alpha': [[30, 0], [31, 1, 'step']],
                      'LEPNINAverh1_g10_blue_freight_car.scale': [[30, 0.01], [44, 1, 'out_back']]},
         'interactive_2': {'frames': 60, **ka('idle_1'), 'vehicle_door.x': -70, 'hide': 'SHPATEL4'},
         'action_3': {'frames': 130, **ka('action_3'), 'hide': 'SHPATEL4 LEPNINAverh1_g10_blue_freight_car',
                      'vehicle_door.x': [[0, -70], [30, -70], [42, 0, 'in_out']]},
         'el_shpatel': el_keys('SHPATEL4', sp_at, ['vehicle', 'LEPNINAverh1_g10_blue_freight_car']),
         'el_lepnina': el_keys('LEPNINAverh1_g10_blue_freight_car', mo_at, ['vehicle', 'SHPATEL4'])}
    house = ruin_at(-520, ['turret', 'walls', 'glass', 'door'])
    crack = f'<path class="ink-stone-line" stroke-width="4" fill="none" d="M{sp_to[0] - 20} {sp_to[1] - 40}l14 20l-8 16l12 18"/>'
    body_b = [bone('house', (-300, B), house), bone('crack', sp_to, crack), bone('patch', sp_to, f'<ellipse class="stone-light" cx="{sp_to[0]}" cy="{sp_to[1] - 14}" rx="26" ry="30"/>'),
              bone('moulding', mo_to, moulding(*mo_to))]
    b = {'action_1': {'frames': 90, 'hide': 'patch moulding'}, 'interactive_1': {'frames': 60, 'hide': 'patch moulding'},
         'action_2': {'frames': 90, 'hide': 'crack moulding', 'patch.alpha': [[0, 0], [30, 1]]},
         'interactive_2': {'frames': 60, 'hide': 'crack moulding'}, 'action_3': {'frames': 130, 'hide': 'crack', 'moulding.squash': {'by': 0.1, 'from': 0, 'to': 20}}}
    two_layer('p2_stage2_g8', 'p2_stage2_vokzal', [f'{F}section_2/p2_stage2_g8.json', f'{F}section_2/p2_stage2_vokzal.json'],
              'The blue box car with a spatula and a moulding in its door, for the two episodes of the restoration.',
              'The house being mended: a crack by its door, and no moulding on its top yet.', body_a, body_b, a, b)


def warp(anim, segments, total, src_frames):
    """The animation retimed so that stretch i of its frames plays in driven stretch i, and stands still between."""
    n = len(segments)
    def f(x):
        x = max(0, min(src_frames, x))
        i = min(int(x / src_frames * n), n - 1)
        a, b = segments[i]
        t = x / src_frames * n - i
        return round(a + (b - a) * t)
    out = {'frames': total}
    for key, value in anim.items():
        if key == 'frames':
            continue
        if key in ('hide', 'show') or not isinstance(value, (list, dict)):
            out[key] = value
            continue
        if isinstance(value, dict):
            v = dict(value)
            if 'from' in v:
                v['from'] = f(v['from'])
            v['to'] = f(v.get('to', src_frames))
            if v['to'] <= v.get('from', 0):
                continue
            out[key] = v
            continue
        keys, last = [], -1
        for k in value:
            fr = f(k[0])
            if fr <= last:
                fr = last + 1
            keys.append([fr] + list(k[1:]))
            last = fr
        out[key] = keys
    return out


def lever_stage(plain, stops, conts, total, idle_hidden_root, name):
    import json, re
    text = read(f'wizard/{plain}.rig.json')
    rigs = json.loads(text)
    if isinstance(rigs, dict):
        rigs = [rigs]
    out = []
    for r in rigs:
        a = r['animations']
        an = {'action_1': a['action_1'], 'idle_1': a['idle_1'],
              'interactive_1': warp(a['action_2'], list(zip(stops, conts)), total, a['action_2']['frames']),
              'action_2': a['action_3']}
        # the idle keys of the second action carry over while the lever drives the first's work
        for key, value in a.get('idle_2', {}).items():
            if key not in an['interactive_1'] and key != 'frames' and not isinstance(value, dict):
                an['interactive_1'][key] = value
        if r['root'] == idle_hidden_root:
            an['idle_1'] = {'frames': 40, 'hide': 'vehicle'}
        out.append({'skeleton': r['skeleton'].replace('/building/', '/building_int/'), 'root': r['root'], 'animations': an})
    svg_text = read(f'wizard/{plain}.svg')
    write(f'wizard_int/{plain}.svg', svg_text.replace('<!-- ', '<!-- For the lever\'s episode, which drives the work a stretch at a time: ', 1))
    write(f'wizard_int/{plain}.rig.json', rig_text(out))


def build_levers(k):
    lever_stage('vokzal_1_for_animation3', [1, 51, 99, 138, 209], [38, 74, 118, 174, 248], 262, 'machine', 'roof')
    lever_stage('p2s4', [10, 156], [71, 210], 224, 'machine', 'decorate')


def wizard_stage(k, name):
    b, _ = wizard.build()
    for n, st in b.stages:
        if n == name:
            st.rig()  # places the crane
            return st


def build_people(k):
    people = '/trains_game/station/kit/people.svg'
    # --- stage 7: a traveller into the locomotive's cab, and the driver down onto the platform ---
    m = Machine('g22_locomotive', 60, RAIL)
    st = Stage([''], '', machines=[m])
    ka = lambda n: stage_keys(st, m, n)
    p1_at, p1_to = room(317, 455), room(472, 329)
    p2_at, p2_to = room(484, 322), room(467, 431)
    who = lambda kind, at, s=0.8: f'<use href="{people}#{kind}_traveller" transform="translate({at[0]} {at[1] + 60 * s}) scale({s})"/>'
    body_a = [bone('W3', p1_at, who('panda', p1_at)), bone('aboard', p1_to, who('panda', p1_to, 0.5)),
              bone('off', p2_to, who('frog', p2_to))]
    a = {'action_1': {'frames': 90, 'hide': 'aboard off'}, 'idle_1': {'frames': 40, 'hide': 'aboard off'},
         'interactive_1': {'frames': 60, 'hide': 'aboard off', 'W3.hop': {'by': 8, 'period': 30}},
         # the first traveller is aboard; the wizard comes to the cab's door, to be helped down
         'action_2': {'frames': 90, 'hide': 'off', 'W3.x': p2_at[0] - p1_at[0], 'W3.y': p2_at[1] - p1_at[1],
                      'W3.alpha': [[0, 0], [50, 0], [51, 1, 'step']], 'aboard.hop': {'by': 10, 'from': 0, 'to': 40, 'times': 2}},
         'interactive_2': {'frames': 60, 'hide': 'off', 'W3.x': p2_at[0] - p1_at[0], 'W3.y': p2_at[1] - p1_at[1]},
         'action_3': {'frames': 130, 'hide': 'W3', 'off.hop': {'by': 20, 'from': 10, 'to': 70, 'times': 3},
                      'aboard.drive_off': {'by': 2400, 'from': 74, 'to': 124}, 'aboard.alpha': [[124, 1], [125, 0, 'step']]},
         'el_chel_pzl1': {'frames': 30, 'hide': 'aboard off', 'W3.x': -p1_at[0], 'W3.y': -p1_at[1]},
         'el_chel_pzl2': {'frames': 30, 'hide': 'aboard off', 'W3.x': -p1_at[0], 'W3.y': -p1_at[1]}}
    body_b = [m.markup()]
    b = {'action_1': {'frames': 90, **ka('action_1')}, 'idle_1': {'frames': 40, **ka('idle_1')},
         'interactive_1': {'frames': 60, **ka('idle_1')}, 'action_2': {'frames': 90, **ka('idle_1')},
         'interactive_2': {'frames': 60, **ka('idle_1')}, 'action_3': {'frames': 130, **ka('action_3')}}
    two_layer('men_s3_stage1', 'train_s3_stage1', [f'{F}section_3/men_s3_stage1.json', f'{F}section_3/train_s3_stage1.json'],
              "The people of the wizard's platform, for its two episodes: a traveller to help into the locomotive's cab, "
              "and the wizard to help down from it.", "The wizards' locomotive, waiting at the platform for the two episodes.",
              body_a, body_b, a, b)


def build_after_episodes(k):
    """The last stage has no episode, but with episodes on it is read from their folder: the same clips there."""
    import json
    path = 'wizard/train_s3_stage2.rig.json'
    rigs = [r for r in json.loads(read(path)) if '/building_int/' not in r['skeleton']]
    twins = [dict(r, skeleton=r['skeleton'].replace('/building/', '/building_int/')) for r in rigs]
    write(path, rig_text(rigs + twins))


def build_all():
    k = build()
    build_rest(k)
    build_more(k)
    build_levers(k)
    build_people(k)
    build_after_episodes(k)
