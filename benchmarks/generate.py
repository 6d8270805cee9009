"""Writes the large input files of the benchmark, byte for byte the same on every run.

The DBC file has the shape of a big vehicle database: value tables, tens of
thousands of messages with 8 to 16 signals each (some of them multiplexed),
comments, attribute definitions, defaults and values, value descriptions and
signal groups. The NCF file holds many node blocks with every section.
"""

import random

# Factors as they appear in real databases: short decimals, binary fractions
# written out, and a few long or exponent forms.
FACTORS = ["1", "0.1", "0.01", "0.5", "0.25", "0.125", "0.0625", "0.001", "0.05", "2", "10",
           "0.00390625", "0.0001220703125", "3.0517578125E-005", "0.100000001490116", "1E-006"]
OFFSETS = ["0", "0", "0", "-40", "-100", "-1000", "-0.5", "-273.15", "-32768", "1.5"]
UNITS = ["", "", "km/h", "rpm", "degC", "%", "V", "A", "Nm", "bar", "m/s^2", "deg"]
WORDS = ["status", "request", "counter", "checksum", "torque", "speed", "temperature", "pressure",
         "valve", "pump", "lamp", "door", "window", "seat", "mirror", "battery", "charge", "fault",
         "target", "actual", "limit", "mode", "switch", "sensor", "left", "right", "front", "rear"]


def _number(value):
    """A computed limit as database tools write it: up to 10 significant digits."""
    return f"{value:.10g}"


def _sentence(rng, words):
    return " ".join(rng.choice(WORDS) for _ in range(words)).capitalize()


def dbc_text(messages, rng_value=20240517):
    """A DBC database with `messages` messages (about 1 KB of text each)."""
    rng = random.Random(rng_value)
    nodes = [f"{name}{i}" for i, name in enumerate(
        ["Engine", "Gearbox", "Brake", "Steering", "Body", "Dash", "Gateway", "Climate",
         "Seat", "Door", "Light", "Battery", "Charger", "Camera", "Radar", "Infotainment"] * 4)]
    out = ['VERSION "1.42.7 generated benchmark network"\n\n\n', "NS_ :\n"]
    for symbol in ["NS_DESC_", "CM_", "BA_DEF_", "BA_", "VAL_", "CAT_DEF_", "CAT_", "FILTER",
                   "BA_DEF_DEF_", "EV_DATA_", "ENVVAR_DATA_", "SGTYPE_", "SGTYPE_VAL_",
                   "BA_DEF_SGTYPE_", "BA_SGTYPE_", "SIG_TYPE_REF_", "VAL_TABLE_", "SIG_GROUP_",
                   "SIG_VALTYPE_", "SIGTYPE_VALTYPE_", "BO_TX_BU_", "BA_DEF_REL_", "BA_REL_",
                   "BA_DEF_DEF_REL_", "BU_SG_REL_", "BU_EV_REL_", "BU_BO_REL_", "SG_MUL_VAL_"]:
        out.append(f"\t{symbol}\n")
    out.append("\nBS_:\n\nBU_: " + " ".join(nodes) + "\n\n")

    tables = []
    for t in range(200):
        name = f"VT_{rng.choice(WORDS).capitalize()}{t}"
        tables.append(name)
        entries = " ".join(f'{v} "{_sentence(rng, 2)}"' for v in range(rng.randint(2, 8)))
        out.append(f"VAL_TABLE_ {name} {entries} ;\n")
    out.append("\n")

    comments, values, descriptions, groups, valtypes, transmitters = [], [], [], [], [], []
    used_ids = set()
    standard_ids = 0
    for m in range(messages):
        # 11-bit identifiers run out after 2048 messages; the rest are extended.
        extended = rng.random() < 0.4 or standard_ids >= 1024
        standard_ids += not extended
        while True:
            ident = rng.randrange(0x800, 0x1FFFFFFF) | 0x80000000 if extended else rng.randrange(0, 0x800)
            if ident not in used_ids:
                used_ids.add(ident)
                break
        name = f"{rng.choice(WORDS).capitalize()}Msg_{m}"
        size = rng.choice([8, 8, 8, 6, 4, 2, 64, 32])
        sender = rng.choice(nodes)
        out.append(f"BO_ {ident} {name}: {size} {sender}\n")
        multiplexed = m % 8 == 3
        signal_names = []
        for s in range(rng.randint(8, 16)):
            sname = f"{rng.choice(WORDS).capitalize()}{rng.choice(WORDS).capitalize()}_{s}"
            signal_names.append(sname)
            indicator = ""
            if multiplexed:
                indicator = " M" if s == 0 else (f" m{s % 4}" if s % 3 else "")
            length = rng.choice([1, 2, 4, 8, 8, 12, 16, 16, 32])
            start = rng.randrange(0, 64)
            order = rng.choice("01")
            sign = rng.choice("++-")
            factor = rng.choice(FACTORS)
            offset = rng.choice(OFFSETS)
            low = float(offset) if sign == "+" else float(offset) - float(factor) * (1 << (length - 1))
            high = low + float(factor) * ((1 << length) - 1)
            receivers = ",".join(rng.sample(nodes, rng.randint(1, 2)))
            out.append(f' SG_ {sname}{indicator} : {start}|{length}@{order}{sign} ({factor},{offset}) '
                       f'[{_number(low)}|{_number(high)}] "{rng.choice(UNITS)}" {receivers}\n')
            if rng.random() < 0.08:
                entries = " ".join(f'{v} "{_sentence(rng, 2)}"' for v in range(rng.randint(2, 6)))
                descriptions.append(f"VAL_ {ident} {sname} {entries} ;\n")
            if rng.random() < 0.05:
                comments.append(f'CM_ SG_ {ident} {sname} "{_sentence(rng, 6)}";\n')
            if rng.random() < 0.1:
                values.append(f'BA_ "GenSigStartValue" SG_ {ident} {sname} {rng.randrange(0, 256)};\n')
            if length == 32 and rng.random() < 0.3:
                valtypes.append(f"SIG_VALTYPE_ {ident} {sname} : 1;\n")
        out.append("\n")
        if rng.random() < 0.5:
            comments.append(f'CM_ BO_ {ident} "{_sentence(rng, 8)}";\n')
        values.append(f'BA_ "GenMsgCycleTime" BO_ {ident} {rng.choice([10, 20, 50, 100, 1000])};\n')
        if rng.random() < 0.3:
            values.append(f'BA_ "GenMsgSendType" BO_ {ident} {rng.randrange(0, 3)};\n')
        if rng.random() < 0.05:
            groups.append(f"SIG_GROUP_ {ident} Group_{m} 1 : {' '.join(signal_names[:4])};\n")
        if rng.random() < 0.05:
            transmitters.append(f"BO_TX_BU_ {ident} : {sender},{rng.choice(nodes)};\n")

    out.extend(transmitters)
    out.append("\n\n")
    out.append('CM_ "Generated network for the reader benchmark";\n')
    for node in nodes[:16]:
        out.append(f'CM_ BU_ {node} "{_sentence(rng, 5)}";\n')
    out.extend(comments)
    out.append('BA_DEF_ BO_ "GenMsgCycleTime" INT 0 65535;\n'
               'BA_DEF_ BO_ "GenMsgSendType" ENUM "Cyclic","Event","IfActive";\n'
               'BA_DEF_ SG_ "GenSigStartValue" INT 0 2147483647;\n'
               'BA_DEF_ SG_ "GenSigSNA" STRING ;\n'
               'BA_DEF_ BU_ "NodeLayerModules" STRING ;\n'
               'BA_DEF_ BO_ "VFrameFormat" ENUM "StandardCAN","ExtendedCAN","J1939PG";\n'
               'BA_DEF_  "BusType" STRING ;\n'
               'BA_DEF_  "Baudrate" INT 1000 1000000;\n'
               'BA_DEF_ BU_ "NmStationAddress" HEX 0 255;\n'
               'BA_DEF_ BO_ "GenMsgDelayTime" FLOAT 0 6553.5;\n'
               'BA_DEF_DEF_  "GenMsgCycleTime" 0;\n'
               'BA_DEF_DEF_  "GenMsgSendType" "Cyclic";\n'
               'BA_DEF_DEF_  "GenSigStartValue" 0;\n'
               'BA_DEF_DEF_  "GenSigSNA" "";\n'
               'BA_DEF_DEF_  "NodeLayerModules" "";\n'
               'BA_DEF_DEF_  "VFrameFormat" "StandardCAN";\n'
               'BA_DEF_DEF_  "BusType" "CAN";\n'
               'BA_DEF_DEF_  "Baudrate" 500000;\n'
               'BA_DEF_DEF_  "NmStationAddress" 0;\n'
               'BA_DEF_DEF_  "GenMsgDelayTime" 0;\n'
               'BA_ "BusType" "CAN";\n'
               'BA_ "Baudrate" 500000;\n')
    for i, node in enumerate(nodes):
        out.append(f'BA_ "NmStationAddress" BU_ {node} {i};\n')
    out.extend(values)
    out.extend(descriptions)
    out.extend(groups)
    out.extend(valtypes)
    return "".join(out)


def ncf_text(nodes, rng_value=20240518):
    """A node capability file with `nodes` node blocks (about 3 KB of text each)."""
    rng = random.Random(rng_value)
    out = ["/* Generated node capability file for the reader benchmark. */\n",
           "node_capability_file;\n", 'LIN_language_version = "2.1";\n\n']
    for n in range(nodes):
        name = f"{rng.choice(WORDS).capitalize()}Module{n}"
        out.append(f"node {name} {{\n  general {{\n"
                   '    LIN_protocol_version = "2.1";\n'
                   f"    supplier = 0x{rng.randrange(0x7FFF):04X};\n"
                   f"    function = 0x{rng.randrange(0xFFFF):04X};\n"
                   f"    variant = {rng.randrange(256)};\n")
        if rng.random() < 0.5:
            out.append("    bitrate = automatic min 9.6 kbps max 19.2 kbps;\n")
        else:
            out.append(f"    bitrate = {rng.choice(['19.2', '10.417', '9.6'])} kbps;\n")
        out.append('    sends_wake_up_signal = "yes";\n'
                   "    volt_range = 8.0, 16.0;\n    temp_range = -40, 85;\n"
                   '    conformance = "LIN2.1";\n  }\n  diagnostic {\n'
                   f"    NAD = 0x{rng.randrange(1, 0x7E):02X} to 0x7E;\n"
                   "    diagnostic_class = 2;\n    P2_min = 50 ms;\n    ST_min = 0 ms;\n"
                   "    N_As_timeout = 1000 ms;\n    N_Cr_timeout = 1000 ms;\n"
                   "    support_sid { 0xB0, 0xB2, 0xB7 };\n    max_message_length = 32;\n"
                   "  }\n  frames {\n")
        signals = []
        encodings = []
        for f in range(rng.randint(3, 6)):
            frame = f"{name}_Frame{f}"
            out.append(f"    {rng.choice(['publish', 'subscribe'])} {frame} {{\n"
                       f"      length = {rng.randint(1, 8)};\n"
                       f"      min_period = {rng.choice([5, 10, 20])} ms;\n"
                       f"      max_period = {rng.choice([50, 100, 200])} ms;\n"
                       "      signals {\n")
            for s in range(rng.randint(3, 8)):
                signal = f"{rng.choice(WORDS).capitalize()}_{f}_{s}"
                signals.append(signal)
                size = rng.choice([1, 2, 4, 8, 16])
                init = "{0xFF, 0xFF}" if size == 16 and rng.random() < 0.3 else str(rng.randrange(2))
                encoding = ""
                if rng.random() < 0.5:
                    encoding = f" {signal}Encoding;"
                    encodings.append(f"{signal}Encoding")
                out.append(f"        {signal} {{ size = {size}; init_value = {init}; "
                           f"offset = {s * 8}; }}\n" if not encoding else
                           f"        {signal} {{ size = {size}; init_value = {init}; "
                           f"offset = {s * 8};{encoding} }}\n")
            out.append("      }\n    }\n")
        out.append("  }\n  encoding {\n")
        for encoding in encodings:
            out.append(f"    {encoding} {{\n")
            if rng.random() < 0.5:
                out.append(f"      physical_value, 0, {rng.choice([200, 254, 1000])}, "
                           f"{rng.choice(['0.5', '1', '0.1', '0.25'])}, {rng.choice(['0', '-40', '-100'])}, "
                           f'"{rng.choice(UNITS) or "unit"}";\n'
                           '      logical_value, 255, "invalid";\n')
            else:
                for v in range(rng.randint(2, 4)):
                    out.append(f'      logical_value, {v}, "{_sentence(rng, 2)}";\n')
            out.append("    }\n")
        out.append("  }\n  status_management {\n"
                   f"    response_error = {signals[0]};\n"
                   f"    fault_state_signals = {', '.join(signals[1:3])};\n  }}\n"
                   f'  free_text {{ "{_sentence(rng, 10)}" }}\n}}\n\n')
    return "".join(out)


def write(path, text):
    # Latin-1 keeps every character one byte; the generated texts are ASCII.
    with open(path, "w", encoding="latin-1", newline="\n") as f:
        f.write(text)
