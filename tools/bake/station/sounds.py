"""The stations' sounds: one recipe for each kind of sound of each building, written to every stage's path of that kind."""
# The shapes of the stage sound table, by building: the words of phases 0, 1, 2..., and the idle change.
A = ('idle', ['enter', '1', 'out'], 0)
Bs = ('idle', ['enter', '1', '2', 'out'], 0)
M = ('idle', ['1', '2', '3'], 0)
def ch(shape, n):
    return ('idle_1', shape[1], n)
# The stages whose loop changes more than once: each later loop's word, and the action from whose rest it plays.
MORE_CHANGES = {(4, 5): [('idle_3', 3)]}
rows = {
    0: [A, A, A, A, ch(A, 2), ch(Bs, 2), A, A, A, ch(Bs, 3), Bs, Bs, ('idle', ['enter', 'out'], 0), A, A],
    1: [A, A, Bs, Bs, A, ch(Bs, 3), A, A, A],
    2: [A, A, A, A, A, A, Bs, Bs, ch(A, 2), A, A, Bs, A, Bs, A],
    3: [A, ch(Bs, 2), A, ch(A, 2), A, ch(Bs, 2), A, A, A],
    4: [A, A, Bs, ch(A, 2), A, ch(A, 2), A, ch(A, 2), ch(A, 2), Bs, ch(A, 2), Bs, A, ('idle_1', ['enter', '1', 'out'], 0), A],
    5: [A, A, A, A, A, A, A, ch(A, 2), A],
    6: [M, ch(M, 2)] + [M] * 12 + [('idle', ['1', '3', '2'], 0)],
    7: [A, ch(A, 2), A, A, A],
    16: [A, ch(A, 2), A, A, A],
}

def paths():
    by = {}
    for b, stages in rows.items():
        for s, (idle, acts, change) in enumerate(stages):
            words = [idle] + acts + (['idle_2'] if change else []) + [w for w, _ in MORE_CHANGES.get((b, s), [])]
            for w in words:
                by.setdefault((b, w), []).append(f'trains_game/sounds/h{b}/snd_building/h{s + 1}_action_{w}')
    return by


# Each building's flavour: what its idle loop holds, and a touch for its vehicles' arrival and leaving.
FLAVOUR = {
    0: dict(name='the first station, in a park by the city', birds=True, toot='use toot shift=-2 at=1.6 gain=-2',
            touch='glockenspiel notes=C6,G6 step=0.14 at=1.9 gain=-10'),
    1: dict(name='the wizard\'s station in the enchanted wood', birds=False, toot='use long_toot shift=3 at=1.6 len=0.5 gain=-3',
            touch='celesta notes=E6,G6,B6,E7 step=0.09 at=1.7 gain=-6', twinkle=True),
    2: dict(name='the western station in the desert', birds=False, toot='use long_toot shift=-4 at=1.5 len=0.6 gain=-2',
            touch='banjo notes=G4,B4,D5 step=0.1 at=1.8 gain=-8', wind=True),
    3: dict(name='the children\'s station in sweet land', birds=True, toot='use toot shift=5 at=1.5 repeat=2 every=0.18 gain=-3',
            touch='music_box notes=C6,E6,G6,C7 step=0.1 at=1.7 gain=-6', twinkle=True),
    4: dict(name='the grand express\'s station by the mountains', birds=True, toot='use long_toot shift=-2 at=1.5 len=0.5 gain=-3',
            touch='harp notes=C5,E5,G5,C6 step=0.08 at=1.7 gain=-8'),
    5: dict(name='the level crossing in the fields', birds=True, toot='use toot at=1.6 gain=-2',
            touch='bell pitch=A5 len=0.3 at=1.8 repeat=3 every=0.25 gain=-10'),
    6: dict(name='the metro under the city', birds=False, toot='', touch='', electric=True),
    7: dict(name='the stations on a winter evening', birds=False, toot='use toot shift=2 at=1.6 gain=-3',
            touch='sleigh_bells len=0.8 at=1.4 gain=-8', bells=True),
}
FLAVOUR[16] = FLAVOUR[7]


def recipes():
    by = paths()
    out = ['# The stations\' clips: an idle loop for the rests between the taps, a sound for a vehicle coming in,',
           '# one for each lot of parts it sets, and one for it going. Each building has a set of its own, and every stage',
           '# of the building plays from its set.', '']
    for b in sorted(rows):
        if b == 16:
            continue
        f = FLAVOUR[b]
        both = lambda w: by.get((b, w), []) + (by.get((16, w), []) if b == 7 else [])
        out.append(f'# --- {f["name"]} ---')
        out.append('')
        ambience = []
        if f.get('birds'):
            ambience.append('  use chirp at=0.6 repeat=4 every=0.13 scatter=1.5 gain=-12')
            ambience.append('  use chirp at=2.9 repeat=3 every=0.18 shift=-3 gain=-14')
        if f.get('twinkle'):
            ambience.append('  celesta notes=G6,-,E6,-,C7,-,-,G6 step=0.45 gain=-16')
        if f.get('wind'):
            ambience.append('  noise band=500,900,600 q=0.8 gain=-16')
            ambience.append('  sine pitch=4100 len=0.06 env=pluck repeat=8 every=0.5 jitter=0.4 gain=-20')
        if f.get('bells'):
            ambience.append('  sleigh_bells len=0.6 at=1.2 gain=-16')
            ambience.append('  noise band=700,1100,800 q=0.7 gain=-18')
        if f.get('electric'):
            ambience = ['  sine pitch=100 gain=-10 tremolo=2 tremolo_depth=0.2', '  sine pitch=200 gain=-16',
                        '  noise low=300 gain=-18', '  use click at=1.3 gain=-16', '  use click at=3.1 gain=-18']
        # idle loops
        for w, extra in (('idle', []), ('idle_1', []), ('idle_2', ['  use knock shift=-4 repeat=4 every=1 gain=-12']),
                         ('idle_3', ['  use clank shift=-6 repeat=2 every=2 gain=-14'])):
            names = both(w)
            if not names:
                continue
            out.append(f'sound {" ".join(names)} loop=4 level=-10 room=0.3')
            out += ['  use idle gain=-4' if not f.get('electric') else '  sine pitch=60 gain=-14'] + ambience + extra
            out.append('')
        if f.get('electric'):
            metro = {'1': 'arrive', '2': 'work', '3': 'leave'}
            boarding = [p for p in both('3') if '/h15_action_3' in p]
            departure = [p for p in both('2') if '/h15_action_2' in p]
            out.append(f'# A train glides in on its electric motors and stops with a sigh of its brakes; the doors chime.')
            out.append(f'sound {" ".join(both("1"))} room=0.35')
            out += ['  sine pitch=900,300 len=1.8 volume=0,1@0.2,0.8@0.8,0', '  sine pitch=1800,600 len=1.8 volume=0,1@0.2,0.8@0.8,0 gain=-10',
                    '  use rolling shift=2 len=1.8 gain=-6' if False else '  noise low=500,300 len=1.8 volume=0,0.8@0.3,0.6@0.8,0 gain=-10',
                    '  use hiss at=1.7 gain=-4', '  vibraphone notes=E5,C5 step=0.3 at=2.1 len=0.7 env=pluck gain=-4', '']
            out.append('# Things flying to their places with a whoosh, and landing with a knock and a sparkle.')
            out.append(f'sound {" ".join(p for p in both("2") if p not in departure)} room=0.35')
            out += ['  use whoosh at=0.1', '  use knock at=0.55 gain=-2', '  use whoosh at=1.0 shift=2 gain=-2', '  use knock at=1.45 shift=2 gain=-2',
                    '  use sparkle at=1.6 gain=-8', '']
            out.append('# The doors chime and close, and the train winds up its motors and goes.')
            out.append(f'sound {" ".join(p for p in both("3") if p not in boarding)} room=0.35')
            out += ['  vibraphone notes=C5,E5,G5 step=0.22 len=0.6 env=pluck gain=-4', '  use hiss at=0.7 gain=-6', '  use clank at=0.8 shift=-5 gain=-10',
                    '  sine pitch=250,1100 len=2 at=1.0 volume=0,1@0.3,0.8@0.8,0', '  sine pitch=500,2200 len=2 at=1.0 volume=0,1@0.3,0.8@0.8,0 gain=-10', '']
            out.append('# The finished station\'s travellers hop aboard, one after another, to a tune of the doors\' chime.')
            out.append(f'sound {" ".join(boarding)} room=0.3')
            out += ['  marimba notes=C5,E5,G5,C6,G5,E5,G5,C6 step=0.2 env=soft', '  use boing at=0.2 repeat=4 every=0.42 shift=3 gain=-10',
                    '  glockenspiel notes=C6,G6 step=0.3 at=1.7 gain=-8', '']
            out.append('# Off goes the whole train, and the hall cheers with its flags and balloons.')
            out.append(f'sound {" ".join(departure)} room=0.35')
            out += ['  vibraphone notes=C5,E5,G5 step=0.2 len=0.6 env=pluck gain=-4', '  use hiss at=0.6 gain=-6',
                    '  sine pitch=250,1200 len=2.2 at=0.8 volume=0,1@0.3,0.8@0.8,0', '  sine pitch=500,2400 len=2.2 at=0.8 volume=0,1@0.3,0.8@0.8,0 gain=-10',
                    '  glockenspiel notes=C6,E6,G6,C7 step=0.12 at=2.6 gain=-6', '']
            continue
        out.append('# A vehicle comes: its engine pulls it in, and its brakes sigh as it stops.')
        out.append(f'sound {" ".join(both("enter"))} room=0.15')
        out += ['  use starter shift=-2 gain=-6', '  use pull_away at=0.3 gain=-2', '  use hiss at=1.5 gain=-6', '  use clank at=1.55 shift=-6 gain=-10']
        if f['touch']:
            out.append('  ' + f['touch'])
        out.append('')
        out.append('# It sets the first lot: things fly with a whoosh and land with a knock, and the last one sparkles.')
        out.append(f'sound {" ".join(both("1"))} room=0.2')
        out += ['  use idle len=3 gain=-10', '  use whoosh at=0.2', '  use knock at=0.65 gain=-2', '  use whoosh at=1.1 shift=2 gain=-2',
                '  use thud at=1.55 gain=-4', '  use sparkle at=1.8 gain=-8', '']
        if both('2'):
            out.append('# And the second lot.')
            out.append(f'sound {" ".join(both("2"))} room=0.2')
            out += ['  use idle len=3 gain=-10', '  use clank shift=-4 at=0.2 gain=-4', '  use whoosh at=0.5', '  use knock at=0.95 shift=-2 gain=-2',
                    '  use pop at=1.3 repeat=3 every=0.15 gain=-4', '  use sparkle at=1.8 gain=-8', '']
        out.append('# The last of it lands, and the vehicle drives away with a toot.')
        out.append(f'sound {" ".join(both("out"))} room=0.2')
        out += ['  use whoosh at=0.1', '  use thud at=0.55 gain=-4', '  use sparkle at=0.8 gain=-8', '  use pull_away at=1.2 gain=-2']
        if f['toot']:
            out.append('  ' + f['toot'].replace('at=1.6', 'at=2.0').replace('at=1.5', 'at=1.9'))
        out.append('')
    return '\n'.join(out) + '\n'

