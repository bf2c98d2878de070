"""Building 1: the wizard's station in an enchanted wood, of grey stone with pointed purple roofs, stars and lanterns."""
from common import write_scenes, fmt, SITE, PEOPLE, VEHICLES
from styles import Kit, House, track_pieces, ALL_TRACK, R, P, C, U
from stage import Stage, Part, Gone, Machine, Cargo
from generic import Building, travellers, boarding, waiting, layers
import scenery as sc
import jobs

# The whole train that the puzzle of the last stage assembles, and that the stage plays.
FINAL_TRAIN = 'all_locomotive_magic'

RAIL = 160
B = RAIL - 56
KN = 'wizard'
HUES = ('.stone { --light: #E3DCEF; --base: #BFB4D3; --shade: #9C90B5; --line: #564A73 } '
        '.spell { --light: #D5B3F5; --base: #8E5FD6; --shade: #6C43B0; --line: #3C2470 }')
STAR = 'M0-16l5 10l11 2l-8 8l2 11l-10-5l-10 5l2-11l-8-8l11-2z'


def star(x, y, s=1, hue='sun'):
    return f'<path class="{hue}" stroke-width="2.5" transform="translate({fmt(x)} {fmt(y)}) scale({fmt(s)})" d="{STAR}"/>'


def kit():
    k = Kit(KN, 'The wizard\'s station, of grey stone with pointed purple roofs: its track at y 160 and its floor at y 104. '
                'The old ruin comes first, then the house made whole, its roofs, and what makes it magic.', RAIL, HUES)
    track_pieces(k, RAIL)
    k.pivots = pv = {}
    # the overgrown old track, its thickets and fallen branches
    for i, x in enumerate((-420, -200, 30, 260, 470)):
        k.add(f'thicket_{i + 1}', thicket(x, RAIL + 4, i)); pv[f'thicket_{i + 1}'] = (x, RAIL)
    for i, (x, a) in enumerate(((-360, -8), (-90, 10), (170, -6), (400, 12))):
        k.add(f'branch_{i + 1}', branch(x, RAIL - 6, a)); pv[f'branch_{i + 1}'] = (x, RAIL - 6)
    h = House(k, B, 'stone', 'spell-light', 'spell', 'stone', x0=40, x1=400, storeys=1)
    k.house = h
    x0, x1 = 40, 400
    # the ruin: cracked walls without a roof, and junk about it
    ruin = (R('stone form', x0, B - 116, x1 - x0, 96, 4, ' data-shade="8"') + h.tex(x0 + 4, B - 114, x1 - x0 - 8, 92) +
            P('stone-base', f'M{x0} {B - 116}l40 30l30-30l50 24l40-24z') + h.openings(1) +
            P('ink-stone-line', f'M{x0 + 70} {B - 100}l14 20l-8 16l12 18M{x1 - 80} {B - 110}l-10 24l12 14l-6 20', ' stroke-width="3" fill="none"'))
    k.add('ruin', ruin, R('stone form', x0 - 14, B - 20, x1 - x0 + 28, 20, 4)); pv['ruin'] = (220, B)
    for i, (kind, x) in enumerate((('crate', -80), ('barrel', -20), ('sack', 470), ('crate', 520))):
        k.add(f'junk_{i + 1}', U(SITE + '#' + kind, x, B + 2)); pv[f'junk_{i + 1}'] = (x, B)
    k.add('plank_junk', P('wood form', f'M120 {B - 4}l120-16l4 12l-120 16z') + P('wood form', f'M260 {B - 10}l90 10l-2 12l-90-10z'))
    pv['plank_junk'] = (220, B - 10)
    # the house made whole, and its roofs
    k.add('walls', R('stone form', x0 - 14, B - 20, x1 - x0 + 28, 20, 4), h.walls(1)); pv['walls'] = (220, B - 20)
    k.add('glass', h.glass(1)); pv['glass'] = (220, B - 60)
    k.add('door', h.door_leaf('plum')); pv['door'] = (220, B - 20)
    k.add('turret', R('stone form', 300, B - 230, 80, 120, 4, ' data-shade="8"') + h.tex(304, B - 228, 72, 116) +
          h.arch_hole(340, B - 150, 28, 44, 'spell-line'), note='the turret on the right')
    pv['turret'] = (340, B - 116)
    roof = (P('spell form', f'M20 {B - 116}L150 {B - 206}L280 {B - 116}z', ' data-shade="10"') +
            P('ink-spell-light', f'M70 {B - 140}h160M110 {B - 170}h80', ' stroke-width="3"'))
    k.add('roof', roof); pv['roof'] = (150, B - 206)
    k.add('cone', P('spell form', f'M288 {B - 228}L340 {B - 330}L392 {B - 228}z', ' data-shade="8"'), note='the turret\'s pointed roof')
    pv['cone'] = (340, B - 330)
    # the gable's big star shines beside its crescent, between it and the turret, not over it
    k.add('stars', star(214, B - 266, 1.1) + star(340, B - 352, 1) + star(80, B - 170, 0.7, 'sky') + star(230, B - 160, 0.7, 'pink'))
    pv['stars'] = (220, B - 250)
    k.add('moon', P('sun form', f'M150 {B - 268}a22 22 0 1 0 18 36a18 18 0 1 1 -18 -36z'), P('ink-slate', f'M150 {B - 226}v-20', ' stroke-width="4"'))
    pv['moon'] = (150, B - 250)
    k.add('lanterns', lantern(20, B - 10) + lantern(420, B - 10)); pv['lanterns'] = (220, B - 10)
    k.add('mushrooms', mushroom(-60, B + 2, 1) + mushroom(-20, B + 4, 0.7) + mushroom(470, B + 2, 0.9)); pv['mushrooms'] = (220, B)
    k.add('front_platform', front_platform(RAIL + 48))
    return k


def thicket(x, y, seed):
    blobs = [(-40, -20, 26), (-12, -34, 30), (20, -24, 28), (44, -10, 20), (-52, -4, 18), (6, -6, 24)]
    body = ''.join(C('pine', x + dx, y + dy, r, ' stroke-width="0"') for dx, dy, r in blobs)
    return (f'<g class="pine form" data-shade="8">{body}</g>' +
            ''.join(C('pink-base', x + dx, y + dy, 4) for dx, dy in ((-20, -30), (14, -40), (30, -14))) +
            P('ink-pine-line', f'M{x - 30} {y - 10}l-14-18M{x + 30} {y - 14}l16-20', ' stroke-width="3"'))


def branch(x, y, a):
    return (f'<g transform="translate({x} {y}) rotate({a})">' +
            P('wood tube', 'M-70 0h140M-20 0l-20-24M30 0l24-20', ' stroke-width="12" fill="none"') +
            C('leaf', -40, -26, 10, ' stroke-width="2.5"') + C('leaf', 56, -22, 9, ' stroke-width="2.5"') + '</g>')


def lantern(x, y):
    return (P('ink-slate', f'M{x} {y}v-110', ' stroke-width="6"') + P('ink-slate', f'M{x} {y - 110}h18v10', ' stroke-width="4" fill="none"') +
            R('sun form', x + 8, y - 100, 22, 30, 6) + C('sun-light', x + 19, y - 85, 6))


def mushroom(x, y, s):
    return (f'<g transform="translate({x} {y}) scale({s})">' + R('cream', -8, -30, 16, 30, 6, ' stroke-width="2.5"') +
            P('tomato form', 'M-30-26q0-30 30-30t30 30z') + C('white', -10, -40, 5) + C('white', 12, -36, 4) + '</g>')


def front_platform(top):
    return (R('stone-light', -720, top, 1440, 200) + R('stone-base', -720, top - 6, 1440, 16) +
            P('ink-stone-shade', ''.join(f'M{x} {top + 12}l{-14 if x < 0 else 14} 190' for x in range(-700, 720, 100)), ' stroke-width="2"') +
            ''.join(star(x, top + 60 + (abs(x) % 3) * 30, 0.5, 'stone-shade') for x in range(-640, 700, 160)))


def far(defs, dusk=True):
    g, rect = sc.sky('magic_sky', '#5B4A9E', '#E7C9F2', 70)
    defs.append(g)
    return (rect + sc.stars(11, 40, bottom=-120) + sc.moon(-480, -290) + sc.castle(380, 50) +
            sc.hills(50, '#9E8BD0', 30, 4, 300) + sc.hills(70, '#7C9B86', 24, 5, 260))


def grounds():
    out = sc.ground(70, '#6FA873', '#8CC28A') + sc.tufts(80, 100, 15, 14)
    out += sc.ground(200, '#5F9966') + sc.flowers(210, 390, 16, 14)
    out += ''.join(mushroom(x, y, s) for x, y, s in ((-620, 260, 1.2), (-300, 330, 0.8), (500, 300, 1.1), (650, 360, 0.9)))
    out += (sc.tree(-650, 80, 1.1, 'poplar') + sc.tree(620, 86, 1.0) + sc.tree(-560, 84, 0.9))
    out += sc.near_edge(RAIL + 84, 17, 'pine', lambda x, y, i: sc.near_bush(x, y, 0.8, 'pine', 'sun') if i % 2 == 0 else
                        sc.near_flowers(x, y, 0.9, ('plum', 'sky', 'pink')))
    return out


def backgrounds(k):
    defs = []
    f = far(defs)
    g = grounds()
    use = lambda ids: ''.join(f'<use href="{k.href(i)}"/>' for i in ids)
    box = ' data-box="-720 -400 1440 800"'
    old_track = use(['graded_earth', 'ballast_left', 'ballast_right'] + [f'sleeper_{i}' for i in range(1, 25)])
    track = use(ALL_TRACK)
    house = use(['walls', 'glass', 'door', 'turret', 'roof', 'cone', 'stars', 'moon', 'lanterns', 'mushrooms'])
    body = [f'<g data-export="trains_game/h1/building/decor/stage_1_bg_0.png"{box}>{f}{g}{old_track}</g>',
            f'<g data-export="trains_game/h1/building/decor/stage_2_bg_0.png"{box}>{f}{g}{track}</g>',
            f'<g data-export="trains_game/h1/building/decor/stage_3_bg_0.png"{box}>{f}{g}{track}{house}{use(["front_platform"])}</g>',
            # the old rails, bent and grown over, which the first stages show beside their clips
            f'<g data-export="trains_game/h1/building/decor/spr_lom_relsi.png" data-box="-356 84 220 100">'
            f'<use href="{SITE}#broken_rails" transform="translate(-246 128) scale(.7)"/></g>',
            f'<g data-export="trains_game/h1/building/decor/spr_trava_na_relsi.png" data-box="-285 75 180 80">'
            f'{thicket(-195, 134, 2)}</g>']
    write_scenes('wizard/backgrounds.svg', HUES, defs, body,
                 'The wizard\'s wood at dusk: the old overgrown track, the track renewed, and the finished station with its',
                 'platform; and the old rails and the grass on them, as pictures of their own.')


def build():
    b, hr, pv, F = Building.begin('wizard', 1, kit(), RAIL, 'wizard')
    k = b.k
    old = b.pieces('graded_earth', 'ballast_left', 'ballast_right', *[f'sleeper_{i}' for i in range(1, 25)])

    logger_to = (-300 - 60 * 0.9, RAIL - 110 * 0.9)
    b.add('stage_1_1', b.stage(f'{F}section_1/stage_1_1.json', 'The logger pulls the thickets off the old track with its grab, '
                               'and stows them in its load.', 'g20_logger', -330,
                               parts2=[Gone(f'thicket_{i}', hr(f'thicket_{i}'), pv[f'thicket_{i}'], 'take', start=10 + 24 * (i - 1),
                                            end=34 + 24 * (i - 1), to=logger_to) for i in (2, 3)],
                               parts3=[Gone(f'thicket_{i}', hr(f'thicket_{i}'), pv[f'thicket_{i}'], 'take', start=6 + 22 * (i - 4),
                                            end=28 + 22 * (i - 4), to=logger_to) for i in (4, 5)],
                               job2=jobs.arm(6, 70, 14, 2), job3=jobs.arm(4, 50, 14, 2)))
    b.add('stage_1_2', b.stage(f'{F}section_1/stage_1_2.json', 'The trolley carries away the fallen branches that lie across '
                               'the track.', 'g5_trolley', -330,
                               parts2=[Gone(f'branch_{i}', hr(f'branch_{i}'), pv[f'branch_{i}'], 'take', start=10 + 26 * (i - 1),
                                            end=36 + 26 * (i - 1), to=(-390, RAIL - 80)) for i in (2, 3)],
                               parts3=[Gone('branch_4', hr('branch_4'), pv['branch_4'], 'take', start=8, end=36, to=(-390, RAIL - 80))]))
    b.add('stage_1_3', b.stage(f'{F}section_1/stage_1_3.json', 'The little trolley brings new rails along the old '
                               'track, the left and then the right.', 'g15_trolley', -420,
                               parts2=[Part('rails_l', hr('rails_left'), (-360, RAIL), 'slide', start=30, end=70, dx=-420)],
                               parts3=[Part('rails_r', hr('rails_right'), (360, RAIL), 'slide', start=20, end=60, dx=420)],
                               extra={'action_2': {'vehicle_boom.rock': {'by': 6, 'from': 6, 'to': 80, 'times': 2}},
                                      'action_3': {'vehicle_boom.rock': {'by': 6, 'from': 0, 'to': 60, 'times': 2}}}))

    two = lambda: layers('vokzal', 'machine')
    # 3: the old station is cleared of its junk
    st = b.stage(None, 'The garbage car lifts the junk lying about the old ruined station into its body.', 'g21_garbage_truck', -330,
                 static=b.pieces('ruin'),
                 parts2=[Gone(f'junk_{i}', hr(f'junk_{i}'), pv[f'junk_{i}'], 'take', start=10 + 26 * (i - 1), end=38 + 26 * (i - 1),
                              to=(-366, RAIL - 180)) for i in (1, 2)],
                 parts3=[Gone(f'junk_{i}', hr(f'junk_{i}'), pv[f'junk_{i}'], 'take', start=6 + 20 * (i - 3), end=34 + 20 * (i - 3),
                              to=(-366, RAIL - 180)) for i in (3, 4)] +
                        [Gone('plank_junk', hr('plank_junk'), pv['plank_junk'], 'take', start=42, end=70, to=(-366, RAIL - 180))],
                 job2=jobs.arm(6, 80, 16, 3), job3=jobs.arm(4, 70, 16, 3),
                 skeletons=[f'{F}section_2/p2_stage1_vokzal.json', f'{F}section_2/p2_stage1_g8.json'], layers_=two())
    b.add('p2_stage1', st)
    # 4: the walls are made whole again
    st = b.stage(None, 'The blue box car brings new stones; the cracks close, and the windows and the door come back.',
                 'g10_blue_freight_car', -330,
                 parts2=[Gone('ruin', hr('ruin'), pv['ruin'], 'fade', start=40, end=70),
                         Part('walls', hr('walls'), pv['walls'], 'fade', start=36, end=66)] +
                        [Part(f'stone_{i}', SITE + '#stone', (110 + 110 * i, B - 70), 'toss', start=10 + 8 * i, end=34 + 8 * i,
                              frm=(-346, RAIL - 130), vanish=40 + 8 * i, grow=1, place=(110 + 110 * i, B - 70)) for i in range(3)],
                 parts3=[Part('glass', hr('glass'), pv['glass'], 'fade', start=10, end=36),
                         Part('door', hr('door'), pv['door'], 'toss', start=20, end=54, frm=(-346, RAIL - 130), grow=0.5)],
                 job2=jobs.door(2, 14, -70), job3=jobs.door_close(56, 68, -70), extra={'idle_2': {'vehicle_door.x': -70}},
                 skeletons=[f'{F}section_2/p2_stage2_vokzal.json', f'{F}section_2/p2_stage2_g8.json'], layers_=two())
    st.more_bones = ['stone_0', 'stone_1', 'stone_2']
    b.add('p2_stage2', st)
    # 5: the crane puts on the roofs; its sparkles are a layer of their own
    st = b.stage(None, 'The crane brings the pointed roof on its hook and lowers it onto the walls; the turret rises, '
                 'and the magic sparkles.', 'g9_truck_mounted_crane', -80,
                 static=b.pieces('walls', 'glass', 'door'),
                 parts2=[Part('roof', hr('roof'), pv['roof'], 'drop')],
                 parts3=[Part('turret', hr('turret'), pv['turret'], 'rise', start=6, end=40),
                         Part('cone', hr('cone'), pv['cone'], 'pop', start=40)],
                 hook_to={'at': pv['roof'], 'lift': 20, 'ride': 50},
                 skeletons=[f'{F}section_2/vokzal_1_for_animation3.json', f'{F}section_2/g8_redcar_stages.json',
                            f'{F}section_2/g8_redcar_stages2.json'],
                 layers_=layers('vokzal', 'machine', 'sparkle'))
    st.machines[0].carried = [st.parts2[0]]
    st.static += [('sparkle', ''.join(f'<g id="spark_{i}" data-pivot="{x} {y}">{star(x, y, 0.8, hue)}</g>'
                                       for i, (x, y, hue) in enumerate(((100, B - 250, 'sun'), (230, B - 270, 'pink'),
                                                                        (330, B - 200, 'sky'), (60, B - 190, 'sun')))))]
    st.more_bones = [f'spark_{i}' for i in range(4)]
    st.extra = {n: {'hide': ' '.join(f'spark_{i}' for i in range(4))} for n in ('action_1', 'idle_1', 'action_2', 'idle_2')}
    st.extra['action_3'] = {f'spark_{i}.alpha': [[60 + 6 * i, 0], [66 + 6 * i, 1], [100 + 4 * i, 1], [110 + 4 * i, 0]]
                            for i in range(4)}
    for i in range(4):
        st.extra['action_3'][f'spark_{i}.spin'] = {'by': 180, 'from': 60 + 6 * i, 'to': 110 + 4 * i}
    st.layers['member_extra'] = {f'spark_{i}': 'sparkle' for i in range(4)}
    b.add('vokzal_1_for_animation3', st)
    # 6: the lift decorates the station
    built = b.pieces('walls', 'glass', 'door', 'turret', 'roof', 'cone')
    st = b.stage(None, 'The lift\'s basket rises to the roofs and puts up the stars and the moon; lanterns and toadstools '
                 'follow.', 'g14_rail_aerial_platform', -40, static=built,
                 parts2=b.pop_parts(['stars', 'moon'], start=40, gap=16),
                 parts3=b.pop_parts(['lanterns', 'mushrooms'], start=34, gap=14),
                 job2=jobs.lift_high(6, 40, -200), job3=jobs.lift_down(0, 30, -200), extra={'idle_2': {'vehicle_basket.y': -200}},
                 skeletons=[f'{F}section_2/p2s4_vokzal.json', f'{F}section_2/p2s4_car.json'], layers_=two())
    b.add('p2s4', st)

    # 7 and 8: the platform; the finished station is the background
    # the people stand on the platform in front of the track, their feet inside the shortest view
    men, mb = travellers([('panda', -230, False), ('frog', -90, False), ('cat', 160, True)], RAIL + 118, 'wizard')
    st = Stage([f'{F}section_3/train_s3_stage1.json', f'{F}section_3/men_s3_stage1.json'],
               'The wizards\' purple locomotive steams in. The wizards on the platform wave, and it leaves with a whistle.',
               static=['<g id="people">' + ''.join(men) + '</g>'],
               machines=[Machine('g22_locomotive', -40, RAIL, layer='machine', job2=jobs.steam(0, 100), job3=jobs.steam(0, 70))],
               layers=layers('machine', 'people'))
    st.more_bones = mb
    st.layers['site'] = 'people'
    st.extra = {'idle_1': waiting('wizard'),
                'action_2': {'wizard_*.hop': {'by': 22, 'from': 10, 'to': 70, 'times': 2, 'stagger': 0.2},
                             'wizard_*_head.rock': {'by': 8, 'from': 10, 'to': 90, 'times': 3}},
                'idle_2': waiting('wizard'), 'action_3': {'wizard_*.hop': {'by': 14, 'from': 60, 'to': 100, 'stagger': 0.3}}}
    b.add('train_s3_stage1', st)
    mags, gb = travellers([('fox', -250, False), ('pig', -100, False), ('rabbit', 150, True), ('elephant', 280, True)], RAIL + 118, 'mage')
    st = Stage([f'{F}section_3/train_s3_stage2.json', f'{F}section_3/mags_s3_stage2.json'],
               'The wizards\' train comes in; the travellers hop aboard for their journey, and off it goes.',
               static=['<g id="people">' + ''.join(mags) + '</g>'],
               machines=[Machine('g46_sleeping_car', -330, RAIL, bone='car', layer='machine'),
                         Machine('g22_locomotive', 90, RAIL, layer='machine', job2=jobs.steam(0, 100), job3=jobs.steam(0, 60))],
               layers=layers('machine', 'people'))
    st.more_bones = gb
    st.layers['site'] = 'people'
    st.extra = {'idle_1': waiting('mage'), 'action_2': boarding(4, [(-260, RAIL - 120), (30, RAIL - 120)], prefix='mage'),
                'idle_2': {'hide': 'mage_1 mage_2 mage_3 mage_4'}, 'action_3': {'hide': 'mage_1 mage_2 mage_3 mage_4'}}
    b.add('train_s3_stage2', st)
    return b, k
