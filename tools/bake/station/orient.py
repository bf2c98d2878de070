"""Building 4: the grand express's station by the mountains: cream stone with arches, a golden dome and painted bands."""
import math
from common import write_scenes, fmt, SITE, PEOPLE, VEHICLES
from styles import Kit, House, track_pieces, ALL_TRACK, R, P, C, U
from stage import Stage, Part, Gone, Machine, Cargo
from generic import Building, travellers, boarding, waiting, layers
import scenery as sc
import jobs

# The whole train that the puzzle of the last stage assembles, and that the stage plays.
FINAL_TRAIN = 'all_locomotive_orientexpres'

RAIL = 160
FRONT = RAIL + 118  # where the travellers and their luggage stand on the platform
B = RAIL - 56
KN = 'orient'
HUES = ('.ivory { --light: #FFF8E8; --base: #F6E6C4; --shade: #E2C99A; --line: #9C7A45 } '
        '.gold { --light: #FFF0A8; --base: #F7CF4B; --shade: #DDA52A; --line: #8A5E0C } '
        '.rock { --light: #D3C9DA; --base: #A99BB5; --shade: #8A7C98; --line: #4E4260 }')


def kit():
    k = Kit(KN, 'The grand express\'s station, drawn in place: the mountain and its tunnel on the left, the track at y 160, '
                'and the station of cream stone with arches and a golden dome on its square.', RAIL, HUES)
    track_pieces(k, RAIL)
    k.pivots = pv = {}
    # the mountain on the left, and the tunnel bored into it
    k.add('mountain', P('rock form', f'M-720 {RAIL + 20}L-720 -150Q-620 -280 -520 -290Q-420 -270 -380 -180Q-300 -60 -240 {RAIL + 20}Z', ' data-shade="14"'))
    k.add('tunnel', P('tyre-line', f'M-470 {RAIL + 10}v-120a90 90 0 0 1 180 0v120z') +
          P('ivory form', f'M-490 {RAIL + 12}v-120a110 110 0 0 1 220 0v120h-26v-120a84 84 0 0 0 -168 0v120z', ' data-shade="6"') +
          C('gold', -380, RAIL - 236, 10, ' stroke-width="3"'))
    pv['tunnel'] = (-380, RAIL + 10)
    for i, x in enumerate((-530, -230, 40, 300)):
        k.add(f'light_{i + 1}', P('ink-slate', f'M{x} {RAIL - 24}v-120', ' stroke-width="7"') +
              C('gold form', x, RAIL - 152, 16) + C('gold-light', x - 4, RAIL - 156, 6))
        pv[f'light_{i + 1}'] = (x, RAIL - 24)
    k.add('glows', ''.join(f'<circle fill="#FFF0A8" opacity=".45" cx="{x}" cy="{RAIL - 152}" r="34"/>' for x in (-530, -230, 40, 300)))
    pv['glows'] = (0, RAIL - 152)
    k.add('semaphore_post', U(SITE + '#semaphore_post', 470, RAIL - 44)); pv['semaphore_post'] = (470, RAIL - 44)
    k.add('semaphore_arm', U(SITE + '#semaphore_arm', 470, RAIL - 44)); pv['semaphore_arm'] = (470, RAIL - 244)
    # the square: its stones, the pit, the basement, the arcades, the dome
    x0, x1 = 30, 430
    for i, x in enumerate(range(-10, 470, 60)):
        k.add(f'paver_{i + 1}', R('ivory form', x, B - 8, 56, 14, 4, ' data-shade="3"')); pv[f'paver_{i + 1}'] = (x + 28, B)
    h = House(k, B, 'ivory', 'gold-base', 'gold', 'stucco', x0=x0, x1=x1, storeys=2)
    k.house = h
    k.add('pit', h.pit()); pv['pit'] = (x0 - 20, B)
    k.add('heap', h.heap(-60)); pv['heap'] = (-60, B)
    k.add('basement', R('rock form', x0 - 10, B - 30, x1 - x0 + 20, 30, 4, ' data-shade="5"') +
          P('ink-rock-shade', ''.join(f'M{x} {B - 30}v30' for x in range(x0 + 30, x1, 50)), ' stroke-width="3"'))
    pv['basement'] = (230, B - 30)
    arches = R('ivory form', x0, B - 170, x1 - x0, 140, 6, ' data-shade="12"')
    for x in (80, 155, 230, 305, 380):
        arches += h.arch_hole(x, B - 30, 50, 84, 'ivory-line')
        arches += h.arch_hole(x, B - 122, 30, 38, 'ivory-line')
    arches += R('gold-base', x0 - 6, B - 180, x1 - x0 + 12, 12, 4) + R('gold-base', x0 - 6, B - 112, x1 - x0 + 12, 8, 3)
    k.add('facade', arches); pv['facade'] = (230, B - 30)
    k.add('dome', P('gold form', f'M140 {B - 180}q0-104 90-104t90 104z', ' data-shade="10"') +
          P('ink-gold-shade', f'M166 {B - 214}q64-26 128 0', ' stroke-width="4" fill="none"') +
          R('gold', 222, B - 306, 16, 24, 4, ' stroke-width="3"') + C('gold', 230, B - 312, 9, ' stroke-width="3"'))
    pv['dome'] = (230, B - 300)
    k.add('towers', R('ivory form', 0, B - 240, 36, 210, 4, ' data-shade="6"') + P('gold form', f'M-6 {B - 240}l24-44l24 44z') +
          R('ivory form', 424, B - 240, 36, 210, 4, ' data-shade="6"') + P('gold form', f'M418 {B - 240}l24-44l24 44z'))
    pv['towers'] = (230, B - 30)
    paint = (R('tomato-base', x0, B - 160, x1 - x0, 10) + R('teal-base', x0, B - 146, x1 - x0, 6) +
             ''.join(P('teal-base', f'M{x - 30} {B - 30}v-54a30 30 0 0 1 60 0v54h-8v-54a22 22 0 0 0 -44 0v54z') for x in (80, 155, 230, 305, 380)))
    k.add('paint', paint); pv['paint'] = (230, B - 100)
    glass = ''.join(h.arch_hole(x, B - 124, 24, 34, 'sky-light') +
                    P('ink-tomato-base', f'M{x} {B - 124}v-32', ' stroke-width="4"') +
                    P('ink-sun-base', f'M{x - 12} {B - 142}h24', ' stroke-width="4"') for x in (80, 155, 230, 305, 380))
    k.add('windows', glass); pv['windows'] = (230, B - 140)
    k.add('flowers', ''.join(U(SITE + '#flower_box', x, B - 30) for x in (80, 380)) +
          palm_pot(-20, B) + palm_pot(480, B)); pv['flowers'] = (230, B)
    k.add('carpet', P('tomato form', f'M150 {B + 2}h160l30 40h-220z') + P('ink-gold-base', f'M158 {B + 8}h144', ' stroke-width="3"'))
    pv['carpet'] = (230, B + 20)
    # the luggage and the travellers stand on the platform in front of the track, inside the shortest view
    k.add('trunks', U(SITE + '#trunk', -430, FRONT) + U(SITE + '#suitcase', -360, FRONT) + U(SITE + '#trunk', 430, FRONT))
    pv['trunks'] = (0, FRONT)
    k.add('front_platform', R('ivory-light', -720, RAIL + 48, 1440, 200) + R('ivory-base', -720, RAIL + 42, 1440, 14) +
          P('ink-ivory-shade', ''.join(f'M{x} {RAIL + 56}l{-16 if x < 0 else 16} 190' for x in range(-700, 720, 90)), ' stroke-width="2"'))
    return k


def palm_pot(x, y):
    return R('tomato form', x - 22, y - 34, 44, 34, 6) + sc.palm(x, y - 30, 0.6, '#B07A4A', '#5DB35A')


def far(defs):
    g, rect = sc.sky('orient_sky', '#74CBF7', '#FFEBCC', 60)
    defs.append(g)
    return rect + sc.sun(-100, -300, 46) + sc.cloud(150, -290, 1.0) + sc.mountains(60) + sc.domes(70)


def grounds():
    return (sc.ground(70, '#B4E28A', '#CBE8A4') + sc.palm(560, 90, 0.9) + sc.palm(660, 96, 0.8) +
            sc.ground(200, '#8AD05A') + sc.flowers(210, 390, 31, 14))


def backgrounds(k):
    defs = []
    f = far(defs)
    g = grounds()
    use = lambda ids: ''.join(f'<use href="{k.href(i)}"/>' for i in ids)
    box = ' data-box="-720 -400 1440 800"'
    sl = [f'sleeper_{i}' for i in range(1, 25)]
    lights = [f'light_{i}' for i in range(1, 5)] + ['glows']
    track = ALL_TRACK
    pav = [f'paver_{i}' for i in range(1, 9)]
    station = ['basement', 'towers', 'facade', 'paint', 'windows', 'dome', 'flowers']
    body = [
        # the first stage's picture goes into the clip's own slot, at half size: the clip doubles it
        f'<g data-export="trains_game/h4/building/decor/bg.png" data-box="-720 -400 1440 800" data-scale=".5">{f}{g}{use(["mountain", "graded_earth"])}</g>',
        f'<g data-export="trains_game/h4/building/decor/stage_1_bg_0.png"{box}>{f}{g}{use(["mountain", "tunnel", "graded_earth", "ballast_left", "ballast_right"])}</g>',
        f'<g data-export="trains_game/h4/building/decor/stage_1_bg_1.png"{box}>{f}{g}{use(["mountain", "tunnel"] + track)}</g>',
        f'<g data-export="trains_game/h4/building/decor/stage_2_bg_0.png"{box}>{f}{g}{use(["mountain", "tunnel"] + track + lights)}</g>',
        f'<g data-export="trains_game/h4/building/decor/stage_3_bg_0.png"{box}>{f}{g}{use(["mountain", "tunnel"] + track + lights + ["semaphore_post", "semaphore_arm"])}</g>',
        f'<g data-export="trains_game/h4/building/decor/stage_3_bg_1.png"{box}>{f}{g}{use(["mountain", "tunnel"] + track + lights + ["semaphore_post", "semaphore_arm"] + pav + station + ["front_platform"])}</g>']
    write_scenes('orient/backgrounds.svg', HUES, defs, body,
                 'By the mountains: before the tunnel, with the tunnel, with the track and its lights, with the signal, and',
                 'with the finished station and its platform.')


def build():
    b, hr, pv, F = Building.begin('orient', 4, kit(), RAIL, 'orient')
    k = b.k
    sl = [f'sleeper_{i}' for i in range(1, 25)]
    # 0: the borer digs the tunnel; the first stage's picture is in the clip's slot "fon", at half size
    st = b.stage(f'{F}p1_stage_1.json', 'The tunnel borer turns its cutter into the mountain, and the tunnel opens, then its '
                 'portal stands. The background picture goes into the slot "fon", which the clip shows at twice its size.',
                 'g40_roadheader', -300,
                 parts2=[Part('tunnel_hole', hr('tunnel'), pv['tunnel'], 'pop', start=30)],
                 parts3=[Part('ballast_l', hr('ballast_left'), (-360, RAIL + 32), 'rise', start=10, end=50),
                         Part('ballast_r', hr('ballast_right'), (360, RAIL + 32), 'rise', start=20, end=60)],
                 job2=jobs.bore(4, 90, 8), job3=jobs.bore(0, 40, 4), mirror=True)
    st.static = ['<g id="backdrop" data-pivot="0 0"><g data-slot="fon"/></g>']
    st.more_bones = ['backdrop']
    st.extra = {n: {'backdrop.scale': 2} for n in ('action_1', 'idle_1', 'action_2', 'idle_2', 'action_3')}
    b.add('p1_stage_1', st)
    b.add('p1_stage_2', b.stage(f'{F}p1_stage_2.json', 'The track layer lays the sleepers and the rails into the tunnel.',
                                'g4_rail_stacker', -150,
                                parts2=[Part(f'sl_{i}', hr(f'sleeper_{i}'), (-690 + 60 * (i - 1), RAIL + 16), 'pop', start=8 + 5 * (i - 1)) for i in range(1, 13)] +
                                       [Part('rails_l', hr('rails_left'), (-360, RAIL), 'slide', start=66, end=90, dx=-420)],
                                parts3=[Part(f'sl_{i}', hr(f'sleeper_{i}'), (-690 + 60 * (i - 1), RAIL + 16), 'pop', start=4 + 5 * (i - 13)) for i in range(13, 25)] +
                                       [Part('rails_r', hr('rails_right'), (360, RAIL), 'slide', start=62, end=86, dx=420)],
                                job2=jobs.panel(4, 70), job3=jobs.panel(0, 60), leave_at=74))
    b.add('p1_stage_3', b.stage(f'{F}p1_stage_3.json', 'The assembly car\'s basket puts up the lamps along the track, and they '
                                'light up.', 'g41_assembly_railcar', -100,
                                parts2=b.pop_parts(['light_1', 'light_2'], start=30, gap=20),
                                parts3=b.pop_parts(['light_3', 'light_4'], start=10, gap=16) + [Part('glows', hr('glows'), pv['glows'], 'fade', start=44, end=64)],
                                job2=jobs.lift(6, 90, -60, 40), job3=jobs.lift(0, 50, -60, 20)))
    b.add('p1_stage_4', b.stage(f'{F}p1_stage_4.json', 'The trolley brings the signal, and its arm drops.', 'g15_trolley', 300,
                                parts2=[Part('sema_post', hr('semaphore_post'), pv['semaphore_post'], 'toss', start=14, end=50, by=160, grow=0.5, frm=(260, RAIL - 90))],
                                parts3=[Part('sema_arm', hr('semaphore_arm'), pv['semaphore_arm'], 'toss', start=8, end=40, by=100, grow=0.5, frm=(260, RAIL - 290))],
                                extra={'action_3': {'sema_arm.angle': [[40, -50], [56, 0, 'out_bounce']]}}))
    # the station
    pav = [f'paver_{i}' for i in range(1, 9)]
    # The roller rolls across the square, and each paving stone lies flat behind its drum as the drum passes over it:
    # the left half, and then the right.
    roller_x, drum = -500, 176  # where it stands first, and how far right of that its drum rolls
    half2, half3 = (pv['paver_4'][0] + 30 - drum - roller_x), (pv['paver_8'][0] + 30 - drum - roller_x)
    travel2 = [[0, 0], [10, 0], [90, half2, 'in_out']]
    travel3 = [[0, half2], [60, half3, 'in_out']]

    def rolled(i, keys):
        """A paving stone that shows as the drum, rolling along the keys' track, has passed over it."""
        (f0, x0), (f1, x1, _) = keys[-2][:2], keys[-1]
        passed = pv[f'paver_{i}'][0] + 10 - drum - roller_x
        t = min(max((passed - x0) / (x1 - x0), 0), 1)
        frame = round(f0 + (f1 - f0) * math.acos(1 - 2 * t) / math.pi)
        return Part(f'paver_{i}', hr(f'paver_{i}'), pv[f'paver_{i}'], 'fade', start=frame, end=frame + 3)

    st = b.stage(f'{F}p2_stage_1.json', 'The road roller rolls across the square, and the paving stones lie flat behind its '
                 'drum, the left half and then the right.', 'g42_crushing_roller', roller_x, y=RAIL + 80,
                 parts2=[rolled(i, travel2) for i in range(1, 5)], parts3=[rolled(i, travel3) for i in range(5, 9)],
                 travel2=travel2, leave_at=70)
    st.extra = {'action_3': {'vehicle.x': travel3}}
    b.add('p2_stage_1', st)
    built = pav
    b.add('p2_stage_2', b.stage(f'{F}p2_stage_2.json', 'The digger digs the pit for the station, and heaps the earth beside it.',
                                'g3_digger', -300, y=RAIL + 80, static=b.pieces(*built),
                                parts2=[Part('pit_l', hr('pit'), pv['pit'], 'grow_x', start=20, end=80), Part('heap', hr('heap'), pv['heap'], 'rise', start=40, end=90)],
                                parts3=[Part('pit_r', hr('pit'), (230, B), 'grow_x', start=10, end=60)],
                                job2=jobs.dig(6, 90, 3), job3=jobs.dig(0, 64, 2)))
    b.add('p2_stage_3', b.stage(f'{F}p2_stage_3.json', 'The crane lowers the stone blocks of the basement into the pit.',
                                'g9_truck_mounted_crane', 330, static=b.pieces(*built, 'pit'),
                                parts2=[Part('basement', hr('basement'), pv['basement'], 'drop')],
                                hook_to={'at': pv['basement'], 'lift': 90}))
    b.stages[-1][1].machines[0].carried = [b.stages[-1][1].parts2[0]]
    built += ['basement']
    b.add('p2_stage_4', b.stage(f'{F}p2_stage_4.json', 'The green wagon brings the arcades, which rise up with their arches, '
                                'and the two slim towers.', 'g13_green_freight_car', -330, static=b.pieces(*built),
                                parts2=[Part('facade', hr('facade'), pv['facade'], 'rise', start=24, end=84)],
                                parts3=[Part('towers', hr('towers'), pv['towers'], 'rise', start=10, end=54)]))
    built = built[:-1] + ['basement', 'towers', 'facade']
    b.add('p2_stage_5', b.stage(f'{F}p2_stage_5.json', 'The big rail crane lifts the golden dome onto the roof.',
                                'g12_rail_crane_without_body', 40, static=b.pieces(*built),
                                parts2=[Part('dome', hr('dome'), pv['dome'], 'drop')], hook_to={'at': pv['dome'], 'lift': 8, 'ride': 50}))
    b.stages[-1][1].machines[0].carried = [b.stages[-1][1].parts2[0]]
    built += ['dome']
    b.add('p2_stage_6', b.stage(f'{F}p2_stage_6.json', 'The lift\'s basket rises, and the painted bands and arches come out in '
                                'red and turquoise.', 'g14_rail_aerial_platform', -40, static=b.pieces(*built),
                                parts2=[Part('paint', hr('paint'), pv['paint'], 'fade', start=30, end=90)],
                                parts3=[], job2=jobs.lift(6, 90, -120, 50), job3=jobs.lift(0, 40, -60, 10)))
    built = built[:-1] + ['paint', 'dome']
    b.add('p2_stage_7', b.stage(f'{F}p2_stage_7.json', 'The glass car\'s coloured panes fly into the upper windows.',
                                'g11_glass_car', -330, static=b.pieces(*built),
                                parts2=[Part('windows', hr('windows'), pv['windows'], 'toss', start=14, end=54, frm=(-350, RAIL - 170), grow=0.4)]))
    built += ['windows']
    b.add('p2_stage_8', b.stage(f'{F}p2_stage_8.json', 'The motor car brings flower boxes and palms in pots for the square.',
                                'g43_motor_car', -330, static=b.pieces(*built),
                                parts2=[Part('flowers', hr('flowers'), pv['flowers'], 'toss', start=14, end=50, frm=(-390, RAIL - 140), grow=0.4)]))
    # the platform
    b.add('p3_stage_1', b.stage(f'{F}p3_stage_1.json', 'The dark blue locomotive glides in, and a red carpet rolls out on '
                                'the square.', 'g44_locomotive_dark_blue', -200,
                                parts2=[Part('carpet', hr('carpet'), pv['carpet'], 'grow_x', start=30, end=80)], job2=None))
    b.add('p3_stage_2', b.stage(f'{F}p3_stage_2.json', 'The sleeping car hands out the travellers\' trunks and cases onto the '
                                'platform.', 'g46_sleeping_car', -60, static=b.pieces('carpet'),
                                parts2=[Part('trunks', hr('trunks'), pv['trunks'], 'toss', start=14, end=52, frm=(64, RAIL - 130), grow=0.5)]))
    trav, tb = travellers([('elephant', -200, False), ('panda', -60, False), ('cat', 140, True), ('fox', 280, True)], FRONT)
    st = Stage([f'{F}p3_stage_3.json'], 'The grand express comes in; its travellers hop aboard and off it goes.',
               static=b.pieces('carpet', 'trunks'),
               machines=[Machine('g18_carriage_restaurant', -480, RAIL, bone='dining', layer='machine'),
                         Machine('g46_sleeping_car', -140, RAIL, bone='car', layer='machine'),
                         Machine('g44_locomotive_dark_blue', 220, RAIL, layer='machine')])
    st.more_bones = tb
    st.over = trav  # in front of the train
    st.extra = {'idle_1': waiting(), 'action_2': boarding(4, [(-16, RAIL - 120), (-400, RAIL - 120)]),
                'idle_2': {'hide': 'traveller_1 traveller_2 traveller_3 traveller_4'},
                'action_3': {'hide': 'traveller_1 traveller_2 traveller_3 traveller_4'}}
    b.add('p3_stage_3', st)
    return b, k
