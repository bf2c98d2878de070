"""Building 3: the children's station in sweet land: a waffle platform on candy-cane pillars under an icing roof."""
from common import write_scenes, fmt, SITE, PEOPLE, VEHICLES
from styles import Kit, House, track_pieces, ALL_TRACK, R, P, C, U
from stage import Stage, Part, Gone, Machine, Cargo, Rigging
from generic import Building, travellers, boarding, waiting, layers
import scenery as sc
import jobs

# The whole train that the puzzle of the last stage assembles, and that the stage plays.
FINAL_TRAIN = 'all_locomotive_children'

RAIL = 160
B = RAIL - 56
KN = 'candy'
HUES = ('.waffle { --light: #FFE2A8; --base: #F2BD6B; --shade: #D99A45; --line: #8C5A1E } '
        '.mint { --light: #C9F5E4; --base: #7FDDBE; --shade: #4FC29E; --line: #1F7A5E } '
        '.choc { --light: #B98A62; --base: #8A5A3A; --shade: #6B4228; --line: #3E2414 }')


# the candy-cane pillars along the waffle platform
CANES = (0, 200, 240, 440)


def kit():
    k = Kit(KN, 'The children\'s station in sweet land, drawn in place: a track of chocolate sleepers at y 160, a waffle '
                'platform, candy-cane pillars, a roof of icing and the sweets on it.', RAIL, HUES)
    track_pieces(k, RAIL, sleeper_hue='choc', rail_recolour='steel:pink slate:plum')
    k.pivots = pv = {}
    for i, (x, hue) in enumerate(((-420, 'tomato'), (-160, 'sky'), (90, 'sun'), (330, 'leaf'), (520, 'plum'))):
        k.add(f'block_{i + 1}', toy_block(x, RAIL - 2, hue, i)); pv[f'block_{i + 1}'] = (x, RAIL)
    # the lollipop signal
    k.add('signal_base', R('white form', -478, RAIL - 60, 56, 20, 6)); pv['signal_base'] = (-450, RAIL - 40)
    k.add('signal', R('white', -456, RAIL - 250, 12, 190, 6, ' stroke-width="3"') + C('tomato form', -450, RAIL - 270, 40, ' data-shade="6"') +
          P('ink-white', f'M-476 {RAIL - 270}a26 26 0 1 1 26 26', ' stroke-width="7" fill="none"') + C('leaf-light', -450, RAIL - 270, 10))
    pv['signal'] = (-450, RAIL - 60)
    # the waffle platform
    k.add('waffle', R('waffle form', -20, B - 24, 480, 30, 8, ' data-shade="6"') +
          P('ink-waffle-shade', ''.join(f'M{x} {B - 22}v26' for x in range(0, 460, 24)) + f'M-20 {B - 9}h480', ' stroke-width="3"'))
    pv['waffle'] = (220, B + 6)
    # two bays, a bench in each between a pair of canes, wide enough for the crane's cab between them
    for i, x in enumerate(CANES):
        k.add(f'cane_{i + 1}', cane(x, B - 24)); pv[f'cane_{i + 1}'] = (x, B - 190)
    k.add('icing_roof', P('mint form', f'M-40 {B - 176}q260-120 520 0z', ' data-shade="10"') +
          P('white-base', f'M-40 {B - 176}' + ''.join('q18 26 36 0' for _ in range(14)) + 'v-10h-504z') +
          R('pink', -44, B - 188, 528, 16, 8, ' stroke-width="3"'))
    pv['icing_roof'] = (220, B - 240)
    sweets = (gumdrop(40, B - 186, 'tomato') + gumdrop(400, B - 186, 'sky') + lolly(220, B - 236, 'pink') +
              candy(110, B - 214, 'sun') + candy(330, B - 214, 'leaf') + C('tomato form', 220, B - 262, 14))
    k.add('sweets', sweets); pv['sweets'] = (220, B - 220)
    k.add('bunting', U(SITE + '#bunting', 40, B - 150, ' transform="scale(1)"')); pv['bunting'] = (220, B - 150)
    k.add('balloons', U('/trains_game/station/kit/metro.svg#balloons', 480, B)); pv['balloons'] = (480, B)
    k.add('benches', U(SITE + '#bench', 100, B - 24) + U(SITE + '#bench', 340, B - 24)); pv['benches'] = (220, B - 24)
    k.add('front_platform', R('pink-light', -720, RAIL + 48, 1440, 200) + R('pink-base', -720, RAIL + 42, 1440, 14) +
          ''.join(C('white', x, RAIL + 120 + (x % 50), 6) for x in range(-700, 720, 70)))
    return k


def toy_block(x, y, hue, seed):
    block = R(f'{hue} form', x - 26, y - 52, 52, 52, 8, ' data-shade="5"')
    if seed % 2:
        return block + C('white', x, y - 26, 10, ' stroke-width="2.5"') + R('sun form', x + 14, y - 30, 30, 30, 6)
    return block + P('white', f'M{x - 12} {y - 14}l12-26l12 26z', ' stroke-width="2.5"')


def cane(x, top):
    return (R('white', x - 9, top - 166, 18, 166, 8, ' stroke-width="3"') +
            P('ink-tomato-base', ''.join(f'M{x - 9} {top - 150 + 24 * i}l18-14' for i in range(7)), ' stroke-width="7"'))


def gumdrop(x, y, hue):
    return P(f'{hue} form', f'M{x - 20} {y}q0-34 20-34t20 34z', ' data-shade="4"') + C('white', x - 6, y - 20, 4)


def lolly(x, y, hue):
    return R('white', x - 4, y, 8, 40, 4, ' stroke-width="2.5"') + C(f'{hue} form', x, y - 10, 22) + \
        P('ink-white', f'M{x - 14} {y - 10}a14 14 0 1 1 14 14', ' stroke-width="5" fill="none"')


def candy(x, y, hue):
    return (P(f'{hue}', f'M{x - 26} {y - 10}l12 10l-12 10zM{x + 26} {y - 10}l-12 10l12 10z', ' stroke-width="2.5"') +
            P(f'{hue} form', f'M{x - 14} {y}a14 12 0 1 0 28 0a14 12 0 1 0 -28 0z'))


def far(defs):
    g, rect = sc.sky('candy_sky', '#4AB6F2', '#FFE6F0', 60)
    defs.append(g)
    rainbow = ''.join(f'<path fill="none" stroke="{c}" stroke-width="16" opacity=".6" d="M-620 40a{r} {r} 0 0 1 {2 * r} 0"/>'
                      for c, r in (('#FF9A7E', 240), ('#FFE27A', 224), ('#B6E86A', 208), ('#8FD8FA', 192)))
    # the sun over the rainbow, clear of the pause button in the top right corner; the big lollipops stand whole in the
    # narrowest view, and the little ones beyond it whole in the widest
    return (rect + sc.sun(-250, -246, 46) + rainbow + sc.cloud(80, -290, 1.1) + sc.cloud(300, -200, 0.9) + sc.cloud(-560, -330, 0.8) +
            sc.candy_hills(20) +
            sc.gingerbread(150, 62, 0.8) + sc.gingerbread(260, 58, 0.6, '#E2B07E', trim='#B6E0F7') +
            sc.candy_tree(60, 64, 0.6) + sc.candy_tree(360, 62, 0.7, '#C9B3F3', '#E3D8FA') + sc.candy_tree(-120, 66, 0.55, '#A9E6F7', '#D6F3FB') +
            sc.lollipop(-468, 60, 0.7) + sc.lollipop(462, 62, 0.8, '#A579E0') + sc.lollipop(-300, 50, 0.6, '#35C4B5') +
            sc.lollipop(560, 64, 0.4, '#FFC629') + sc.lollipop(-610, 64, 0.4, '#FFC629'))


def grounds():
    # the near lawn stands deeper than the far one, and its sweets stand whole inside every view
    return (sc.ground(60, '#339E6C', '#8FDCBC') + sc.ground(200, '#27905F') + sc.ground(196, '#62C497') + sc.ground(204, '#27905F') +
            sc.flowers(212, 390, 21, 20) +
            sc.near_edge(RAIL + 84, 22, 'pine', lambda x, y, i: sc.near_bush(x, y, 0.8, 'pink', 'sun') if i % 2 == 0 else
                         sc.near_flowers(x, y, 0.9, ('pink', 'sun', 'sky'))) +
            sc.lollipop(-360, 276, 0.5, '#FFC629') + sc.lollipop(366, 276, 0.45, '#FF93BA'))


def backgrounds(k):
    defs = []
    f = far(defs)
    g = grounds()
    use = lambda ids: ''.join(f'<use href="{k.href(i)}"/>' for i in ids)
    box = ' data-box="-720 -400 1440 800"'
    sl = [f'sleeper_{i}' for i in range(1, 25)]
    blocks = [f'block_{i}' for i in range(1, 6)]
    track = use(ALL_TRACK)
    station = use(['signal_base', 'signal', 'waffle', 'cane_1', 'cane_2', 'cane_3', 'cane_4', 'icing_roof', 'sweets', 'benches'])
    body = [f'<g data-export="trains_game/h3/building/decor/stage_1_bg_0.png"{box}>{f}{g}{use(["graded_earth", "ballast_left", "ballast_right"])}</g>',
            f'<g data-export="trains_game/h3/building/decor/stage_1_bg_1.png"{box}>{f}{g}{use(["graded_earth", "ballast_left", "ballast_right"])}</g>',
            f'<g data-export="trains_game/h3/building/decor/stage_1_bg_2.png"{box}>{f}{g}{use(["graded_earth", "ballast_left", "ballast_right"] + sl)}</g>',
            f'<g data-export="trains_game/h3/building/decor/stage_2_bg_0.png"{box}>{f}{g}{track}</g>',
            f'<g data-export="trains_game/h3/building/decor/stage_3_bg_0.png"{box}>{f}{g}{track}{station}{use(["front_platform"])}</g>']
    write_scenes('candy/backgrounds.svg', HUES, defs, body,
                 'Sweet land: the track bed strewn with toy blocks, cleared, with its chocolate sleepers, with the track, and',
                 'with the finished station.')


def build():
    b, hr, pv, F = Building.begin('candy', 3, kit(), RAIL, 'children')
    k = b.k
    sl = [f'sleeper_{i}' for i in range(1, 25)]
    blocks = [f'block_{i}' for i in range(1, 6)]
    # 0: the bulldozer pushes the toy blocks off the track bed
    b.add('p1_stage_1', b.stage(f'{F}p1_stage_1.json', 'The little bulldozer pushes the toy blocks off the track bed, '
                                'one after another.', 'g34_mini_bulldozer', -560,
                                parts2=[Gone(f'block_{i}', hr(f'block_{i}'), pv[f'block_{i}'], 'take', start=s, end=s + 30,
                                             to=(pv[f'block_{i}'][0] + 260, RAIL + 140)) for i, s in ((1, 30), (2, 58))],
                                parts3=[Gone(f'block_{i}', hr(f'block_{i}'), pv[f'block_{i}'], 'take', start=s, end=s + 24,
                                             to=(pv[f'block_{i}'][0] + 260, RAIL + 140)) for i, s in ((3, 30), (4, 48), (5, 62))],
                                job2=jobs.blade(4, 90), job3=jobs.blade(0, 60), travel2=[[0, 0], [10, 0], [90, 380, 'in_out']],
                                leave_at=10))
    # the lorry drives along the track bed with a row of chocolate sleepers standing on end in place of its churns
    cargo = [Cargo(f'cargo_sl_{i}', [SITE + '#sleeper'], (-446 + 24 * i, RAIL - 104 - 6 * (i % 2)), 1, 80, None,
                   recolour='wood:choc') for i in range(6)]
    sleepers = lambda rng, s0: [Part(f'sl_{i}', hr(f'sleeper_{i}'), (-690 + 60 * (i - 1), RAIL + 16), 'toss', start=s0 + 5 * n,
                                     end=s0 + 20 + 5 * n, frm=(-386, RAIL - 110), by=80, grow=0.8) for n, i in enumerate(rng)]
    no_churns = {'vehicle_churn_*.alpha': 0}
    b.add('p1_stage_2', b.stage(f'{F}p1_stage_2.json', 'The old lorry brings chocolate sleepers, which hop onto the track '
                                'bed.', 'g26_old_truck', -300,
                                parts2=sleepers(range(1, 13), 4), parts3=sleepers(range(13, 25), 4), cargo=cargo, leave_at=76,
                                extra={a: no_churns for a in ('action_1', 'idle_1', 'action_2', 'idle_2', 'action_3')}))
    b.add('p1_stage_3', b.stage(f'{F}p1_stage_3.json', 'The trolley brings the pink rails, the left and then the right.',
                                'g15_trolley', -420,
                                parts2=[Part('rails_l', hr('rails_left'), (-360, RAIL), 'slide', start=30, end=70, dx=-420)],
                                parts3=[Part('rails_r', hr('rails_right'), (360, RAIL), 'slide', start=20, end=60, dx=420)],
                                extra={'action_2': {'vehicle_boom.rock': {'by': 6, 'from': 6, 'to': 80, 'times': 2}},
                                       'action_3': {'vehicle_boom.rock': {'by': 6, 'from': 0, 'to': 60, 'times': 2}}}))
    # the station
    b.add('p2_stage_1', b.stage(f'{F}p2_stage_1.json', 'The rail mixer pours a white base, and the lollipop signal grows '
                                'out of it.', 'g7_rail_concrete_mixer', -250,
                                parts2=[Part('signal_base', hr('signal_base'), pv['signal_base'], 'grow_x', start=30, end=70)],
                                parts3=[Part('signal', hr('signal'), pv['signal'], 'rise', start=10, end=50)],
                                job2=jobs.mix(0, 100, 3), job3=jobs.mix(0, 60, 2)))
    built = ['signal_base', 'signal']
    b.add('p2_stage_2', b.stage(f'{F}p2_stage_2.json', 'The container car opens, and the pieces of the waffle platform fly '
                                'out and click together.', 'g35_platform_with_container', -330, static=b.pieces(*built),
                                parts2=[Part('waffle', hr('waffle'), pv['waffle'], 'toss', start=14, end=50, frm=(-300, RAIL - 150), grow=0.3)],
                                parts3=[Part('benches', hr('benches'), pv['benches'], 'toss', start=10, end=46, frm=(-300, RAIL - 150), grow=0.4)],
                                job2=jobs.door(2, 12, 40), job3=jobs.door_close(56, 66, 40), extra={'idle_2': {'vehicle_door.x': 40}}))
    built += ['waffle', 'benches']
    # the crane brings the canes two at a time on a pair of slings: it comes with the first two on its hook and sets
    # them down, backs away for the other two and sets them down beside; its mast and cab stand between the two that
    # it sets, clear of every cane's place
    canes = [Part(f'cane_{i}', hr(f'cane_{i}'), pv[f'cane_{i}'], 'drop') for i in (1, 2)]
    canes3 = [Part(f'cane_{i}', hr(f'cane_{i}'), pv[f'cane_{i}'], 'drop') for i in (3, 4)]
    # the slings hold the canes some way below their tops, the ring between them, and the boom leans so that the
    # hook hangs clear of it: the crane's boom is not long enough for a higher hold
    holds = [(pv[f'cane_{i}'][0], pv[f'cane_{i}'][1] + 70) for i in (1, 2)]
    ring = ((holds[0][0] + holds[1][0]) / 2, holds[0][1] - 50)
    b.add('p2_stage_3', b.stage(f'{F}p2_stage_3.json', 'The crane\'s hook brings the candy-cane pillars down onto the platform, '
                                'two by two.', 'g9_truck_mounted_crane', -200, static=b.pieces(*built),
                                parts2=canes, parts3=canes3, carried=canes, frames={'action_3': 230}, leave_at=178,
                                hook_to={'at': ring, 'lift': 24, 'ride': 50, 'steepest': 75, 'rigging': Rigging('slings', ring, holds),
                                         'clear': [(x - 13, x + 13) for x in CANES],
                                         'then': {'at': ((pv['cane_3'][0] + pv['cane_4'][0]) / 2, ring[1]), 'parts': canes3}}))
    built += ['cane_1', 'cane_2', 'cane_3', 'cane_4']
    b.add('p2_stage_4', b.stage(f'{F}p2_stage_4.json', 'The trolley brings the icing roof, and sweets fly up onto it: '
                                'gumdrops, a lollipop and candies.', 'g5_trolley', -330, static=b.pieces(*built),
                                parts2=[Part('icing_roof', hr('icing_roof'), pv['icing_roof'], 'toss', start=14, end=52, frm=(-390, RAIL - 90), grow=0.3)],
                                parts3=[Part('sweets', hr('sweets'), pv['sweets'], 'toss', start=10, end=46, frm=(-390, RAIL - 90), grow=0.4)]))
    # the children stand on the platform in front of the track, their feet inside the shortest view
    kids, kb = travellers([('pig', -220, False), ('frog', -80, False), ('rabbit', 150, True), ('panda', 290, True)], RAIL + 118, 'kid')
    st = Stage([f'{F}p3_stage_1.json'], 'The toy locomotive chugs in; the children cheer, and the bunting and the balloons go up.',
               parts2=[Part('bunting', hr('bunting'), pv['bunting'], 'pop', start=40)],
               parts3=[Part('balloons', hr('balloons'), pv['balloons'], 'rise', start=10, end=40)],
               machines=[Machine('g36_children_locomotive', -150, RAIL, job2=jobs.steam(0, 100), job3=jobs.steam(0, 70))])
    st.more_bones = kb
    st.over = kids  # in front of the track, and of the train as they hop
    st.extra = {'idle_1': waiting('kid'), 'action_2': {'kid_*.hop': {'by': 26, 'from': 10, 'to': 80, 'times': 3, 'stagger': 0.25}},
                'idle_2': waiting('kid'), 'action_3': {'kid_*.hop': {'by': 16, 'from': 30, 'to': 80, 'times': 2, 'stagger': 0.3}}}
    b.add('p3_stage_1', st)
    st = Stage([f'{F}p3_stage_2.json'], 'The children\'s train comes; the children hop aboard and off they go for fun.',
               static=b.pieces('bunting', 'balloons'),
               machines=[Machine('g35_platform_with_container', -330, RAIL, bone='car'),
                         Machine('g36_children_locomotive', 80, RAIL, job2=jobs.steam(0, 100), job3=jobs.steam(0, 60))])
    st.more_bones = kb
    st.over = kids
    st.extra = {'idle_1': waiting('kid'), 'action_2': boarding(4, [(-330, RAIL - 130), (-280, RAIL - 130)], prefix='kid'),
                'idle_2': {'hide': 'kid_1 kid_2 kid_3 kid_4'}, 'action_3': {'hide': 'kid_1 kid_2 kid_3 kid_4'}}
    b.add('p3_stage_2', st)
    return b, k
