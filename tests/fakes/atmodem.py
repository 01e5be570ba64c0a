#!/usr/bin/python3
"""A 3GPP AT modem on an abstract unix socket, for ModemManager's test mode.

ModemManager connects to the socket named by the whole port string ("abstract:NAME") and
talks AT to it. The modem follows a scenario (a JSON file, see DEFAULTS) and logs every command
it receives, one per line, to a file the test reads. A control socket (a path) takes one JSON
object per line while the modem runs: {"deliver": {...message...}}, {"ussd": {...}} for a
network-initiated USSD, {"set": {...scenario keys...}}, {"urc": "line"}; it answers "ok".
"""

import argparse
import json
import os
import re
import select
import socket
import sys
import time

DEFAULTS = {
    "manufacturer": "Harbor Devices",
    "model": "HD-100",
    "revision": "1.0.0",
    "imei": "359881030000001",
    "iccid": "89490200001234567891",
    "imsi": "262011234567890",
    # "READY", "SIM PIN", "SIM PUK", "SIM PIN2", "SIM PUK2", "PH-NET PIN", "PH-CORP PIN" ...
    "lock": "READY",
    "pin": "1234",
    "puk": "12345678",
    "pin_tries": 3,
    "puk_tries": 10,
    "pin_enabled": False,
    # Seconds the SIM takes after a right PIN or PUK before its files can be read.
    "sim_ready_delay": 0,
    "operator": {"name": "Harbor Mobile", "code": "26201"},
    # +CREG stat: 0 not registered, 1 home, 2 searching, 3 denied, 5 roaming.
    "registration": 1,
    "csq": 20,
    "charsets": ["IRA", "GSM", "UCS2"],
    "scan": [
        {"stat": 2, "long": "Harbor Mobile", "short": "Harbor", "code": "26201", "act": 7},
        {"stat": 1, "long": "Quay Net", "short": "Quay", "code": "26202", "act": 2},
    ],
    "sms": True,
    # +CMGF modes offered: 0 PDU, 1 text. ModemManager prefers PDU when both are there.
    "sms_modes": [0, 1],
    "messages": [],
    "ussd_supported": True,
    # code -> answer: {"text": ..., "menu": {reply: answer}} (a menu waits for a reply).
    "ussd": {},
}

STATS_TEXT = {0: "REC UNREAD", 1: "REC READ", 2: "STO UNSENT", 3: "STO SENT"}


# --- encodings ----------------------------------------------------------------------------------

GSM7 = ("@£$¥èéùìòÇ\nØø\rÅåΔ_ΦΓΛΩΠΨΣΘΞ\x1bÆæßÉ !\"#¤%&'()*+,-./0123456789:;<=>?"
        "¡ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÑÜ§¿abcdefghijklmnopqrstuvwxyzäöñüà")


def gsm7_septets(text):
    try:
        return [GSM7.index(c) for c in text]
    except ValueError:
        return None


def pack7(septets, fill_bits=0):
    bits = 0
    count = fill_bits
    out = bytearray()
    value = 0
    for s in septets:
        value |= s << count
        count += 7
        while count >= 8:
            out.append(value & 0xFF)
            value >>= 8
            count -= 8
    if count > 0:
        out.append(value & 0xFF)
    del bits
    return bytes(out)


def unpack7(data, count, fill_bits=0):
    value = int.from_bytes(data, "little")
    value >>= fill_bits
    return [(value >> (7 * i)) & 0x7F for i in range(count)]


def bcd_swapped(digits):
    if len(digits) % 2:
        digits += "F"
    return bytes(int(digits[i + 1] + digits[i], 16) for i in range(0, len(digits), 2))


def unswap(data):
    return "".join("%X%X" % (b & 0xF, b >> 4) for b in data).rstrip("F")


def address(number):
    international = number.startswith("+")
    digits = number.lstrip("+")
    return bytes([len(digits), 0x91 if international else 0x81]) + bcd_swapped(digits)


def timestamp(text):
    # "yy/MM/dd,hh:mm:ss+zz" (zz in quarter hours)
    m = re.match(r"(\d\d)/(\d\d)/(\d\d),(\d\d):(\d\d):(\d\d)([+-])(\d\d)", text)
    digits = "".join(m.group(i) for i in range(1, 7))
    zone = int(m.group(8))
    tz = bcd_swapped("%02d" % zone)[0] | (0x08 if m.group(7) == "-" else 0)
    return bcd_swapped(digits) + bytes([tz])


def deliver_pdu(number, text, time_text, part=None):
    """An SMS-DELIVER TPDU as hex, with an empty SMSC in front; part is (ref, total, seq)."""
    udh = b""
    if part:
        udh = bytes([5, 0, 3, part[0] & 0xFF, part[1], part[2]])
    septets = gsm7_septets(text)
    first = 0x04 | (0x40 if udh else 0)
    if septets is not None:
        dcs = 0x00
        udh_septets = (len(udh) * 8 + 6) // 7
        fill = udh_septets * 7 - len(udh) * 8
        body = udh + pack7(septets, fill)
        udl = udh_septets + len(septets)
    else:
        dcs = 0x08
        body = udh + text.encode("utf-16-be")
        udl = len(body)
    tpdu = bytes([first]) + address(number) + bytes([0, dcs]) + timestamp(time_text)
    tpdu += bytes([udl]) + body
    return "00" + tpdu.hex().upper(), len(tpdu)


def parse_submit_pdu(hexpdu):
    """Number and text of an SMS-SUBMIT (with its SMSC prefix) as ModemManager sends it."""
    data = bytes.fromhex(hexpdu)
    data = data[1 + data[0]:]
    first = data[0]
    i = 2  # first octet, message reference
    digits = data[i]
    number_type = data[i + 1]
    number = unswap(data[i + 2:i + 2 + (digits + 1) // 2])[:digits]
    if number_type == 0x91:
        number = "+" + number
    i += 2 + (digits + 1) // 2
    dcs = data[i + 1]
    i += 2
    vpf = (first >> 3) & 3
    i += {0: 0, 2: 1}.get(vpf, 7)
    udl = data[i]
    ud = data[i + 1:]
    udh_len = (ud[0] + 1) if first & 0x40 else 0
    if dcs & 0x0C == 0x08:
        text = ud[udh_len:udl].decode("utf-16-be")
    else:
        fill = (7 - (udh_len * 8) % 7) % 7
        skip = (udh_len * 8 + fill) // 7
        septets = unpack7(ud, udl, 0)
        if udh_len:
            septets = unpack7(ud[udh_len:], udl - skip, fill)
        text = "".join(GSM7[s] for s in septets)
    return number, text


def sms_parts(message):
    text = message["text"]
    limit = 160 if gsm7_septets(text) is not None else 70
    if len(text) <= limit:
        return [text]
    size = 153 if limit == 160 else 67
    return [text[i:i + size] for i in range(0, len(text), size)]


# --- the modem ----------------------------------------------------------------------------------

class Modem:
    def __init__(self, scenario, log):
        self.s = dict(DEFAULTS)
        self.s.update(scenario)
        self.log = log
        self.charset = "IRA"
        # A modem without PDU mode starts in text mode.
        self.cmgf = 0 if 0 in self.s["sms_modes"] else 1
        self.cfun = 1
        self.echo = True
        self.clients = []
        self.storage = {}  # index -> (stat, number, text, time, part)
        self.next_index = 0
        self.ref = 7
        self.ussd_menu = None
        self.contexts = {}
        self.scheduled = []  # (when, unsolicited line)
        for message in self.s["messages"]:
            self.store(message)

    # Storage: a message of several parts takes one index per part.
    def store(self, message):
        parts = sms_parts(message)
        indexes = []
        ref = self.ref
        self.ref += 1
        for seq, text in enumerate(parts, 1):
            index = self.next_index
            self.next_index += 1
            part = (ref, len(parts), seq) if len(parts) > 1 else None
            self.storage[index] = {
                "stat": message.get("stat", 1), "number": message.get("from", "+491701234567"),
                "text": text, "time": message.get("time", "24/01/02,10:30:00+04"),
                "part": part}
            indexes.append(index)
        return indexes

    def enc(self, text):
        if self.charset == "UCS2":
            return text.encode("utf-16-be").hex().upper()
        return text

    def dec(self, text):
        if self.charset == "UCS2" and re.fullmatch(r"([0-9A-Fa-f]{4})*", text):
            return bytes.fromhex(text).decode("utf-16-be")
        return text

    def registered(self):
        return self.cfun == 1 and self.s["lock"] == "READY" and self.s["registration"] in (1, 5)

    def send(self, text):
        for client in list(self.clients):
            try:
                client.sendall(text.encode("latin-1", "replace"))
            except OSError:
                pass

    def urc(self, line):
        self.send("\r\n%s\r\n" % line)

    def entry(self, index):
        m = self.storage[index]
        if self.cmgf == 0:
            pdu, length = deliver_pdu(m["number"], m["text"], m["time"], m["part"])
            return "%d,%d,,%d" % (index, m["stat"], length), pdu
        head = '%d,"%s","%s",,"%s"' % (index, STATS_TEXT[m["stat"]], self.enc(m["number"]),
                                       m["time"])
        return head, self.enc(m["text"])

    # One command without its "AT" prefix; returns the lines of its answer and the final result.
    def command(self, cmd):
        s = self.s
        up = cmd.upper()
        locked = s["lock"] != "READY"

        def sim_needed():
            if s["lock"] == "SIM PIN":
                return "+CME ERROR: 11"
            if s["lock"] == "SIM PUK":
                return "+CME ERROR: 12"
            return None

        if up == "" or re.fullmatch(r"(E[01]|V1|Q0|X\d|&C1|&D2|Z|S0=0|\+CMEE=\d|\+IFC=.*|"
                                    r"\+CRC=\d|\+CLIP=\d|\+CCWA=.*|\+CMER=.*|\+CGEREP=.*)", up):
            if up.startswith("E"):
                self.echo = up == "E1"
            return [], "OK"
        if up in ("I", "+GCAP"):
            return (["+GCAP: +CGSM"] if up == "+GCAP" else [s["manufacturer"], s["model"]]), "OK"
        if up in ("+CGMI", "+GMI"):
            return [s["manufacturer"]], "OK"
        if up in ("+CGMM", "+GMM"):
            return [s["model"]], "OK"
        if up in ("+CGMR", "+GMR"):
            return [s["revision"]], "OK"
        if up in ("+CGSN", "+GSN"):
            return [s["imei"]], "OK"
        if up == "+CFUN?":
            return ["+CFUN: %d" % self.cfun], "OK"
        if up.startswith("+CFUN="):
            self.cfun = int(up[6:].split(",")[0])
            if self.registered():
                self.urc(self.creg_line("+CREG"))
            return [], "OK"
        if up == "+CPIN?":
            return ["+CPIN: %s" % s["lock"]], "OK"
        if up.startswith("+CPIN="):
            return self.cpin(cmd[6:])
        if up.startswith("+CSIM="):
            return self.csim(up)
        if up == "+CSCS=?":
            return ["+CSCS: (%s)" % ",".join('"%s"' % c for c in s["charsets"])], "OK"
        if up == "+CSCS?":
            return ['+CSCS: "%s"' % self.charset], "OK"
        if up.startswith("+CSCS="):
            charset = cmd[6:].strip('"').upper()
            if charset not in s["charsets"]:
                return [], "ERROR"
            self.charset = charset
            return [], "OK"
        if up == "+CIMI":
            return ([s["imsi"]], "OK") if not locked else ([], sim_needed() or "ERROR")
        if up in ("+CCID", "+ICCID", "^ICCID?"):
            if locked:
                return [], sim_needed() or "ERROR"
            return ["+CCID: %s" % s["iccid"]], "OK"
        if up.startswith("+CRSM="):
            return self.crsm(up)
        if up == "+CNUM":
            return [], "OK"
        if up == "+CSQ":
            csq = s["csq"] if self.registered() else 99
            return ["+CSQ: %d,99" % csq], "OK"
        if up in ("+CIND=?", "+CIND?"):
            return [], "ERROR"
        for reg in ("+CREG", "+CGREG", "+CEREG"):
            if up == reg + "=?":
                return ["%s: (0-2)" % reg], "OK"
            if up.startswith(reg + "="):
                return [], "OK"
            if up == reg + "?":
                return [self.creg_line(reg, query=True)], "OK"
        if up == "+COPS=?":
            if not self.registered() and self.cfun != 1:
                return [], "+CME ERROR: 30"
            entries = ['(%d,"%s","%s","%s",%d)' % (n["stat"], self.enc(n["long"]),
                                                  self.enc(n["short"]), n["code"], n["act"])
                       for n in s["scan"]]
            return ["+COPS: %s,,(0-4),(0-2)" % ",".join(entries)], "OK"
        if up.startswith("+COPS=3,"):
            self.cops_format = int(up[8:])
            return [], "OK"
        if up == "+COPS?":
            if not self.registered():
                return ["+COPS: 0"], "OK"
            op = s["operator"]
            fmt = getattr(self, "cops_format", 0)
            name = op["code"] if fmt == 2 else self.enc(op["name"])
            return ['+COPS: 0,%d,"%s",7' % (fmt, name)], "OK"
        if up.startswith("+COPS="):
            return self.cops(cmd[6:])
        if up == "+CLCK=?":
            return ['+CLCK: ("SC","PN","PU","PS","FD")'], "OK"
        if up.startswith("+CLCK="):
            return self.clck(cmd[6:])
        if up.startswith("+CPWD="):
            return self.cpwd(cmd[6:])
        if up == "+CNMI=?":
            return (["+CNMI: (0-2),(0-3),(0,2),(0-2),(0,1)"], "OK") if s["sms"] else ([], "ERROR")
        if up.startswith("+CNMI="):
            return [], "OK" if s["sms"] else "ERROR"
        if up == "+CMGF=?":
            if not s["sms"]:
                return [], "ERROR"
            return ["+CMGF: (%s)" % ",".join(str(m) for m in s["sms_modes"])], "OK"
        if up.startswith("+CMGF="):
            if int(up[6:]) not in s["sms_modes"]:
                return [], "+CMS ERROR: 303"
            self.cmgf = int(up[6:])
            return [], "OK"
        if up.startswith("+CSMS"):
            return ["+CSMS: 0,1,1,1"] if up != "+CSMS=?" else ["+CSMS: (0,1)"], "OK"
        if up.startswith("+CSDH"):
            return [], "OK"
        if up == "+CPMS=?":
            return ['+CPMS: ("ME"),("ME"),("ME")'], "OK"
        if up.startswith("+CPMS"):
            used = len(self.storage)
            if up == "+CPMS?":
                return ['+CPMS: "ME",%d,50,"ME",%d,50,"ME",%d,50' % (used, used, used)], "OK"
            return ["+CPMS: %d,50,%d,50,%d,50" % (used, used, used)], "OK"
        if up.startswith("+CMGL"):
            if locked:
                return [], sim_needed() or "ERROR"
            lines = []
            for index in sorted(self.storage):
                head, body = self.entry(index)
                lines += ["+CMGL: " + head, body]
            return lines, "OK"
        if up.startswith("+CMGR="):
            index = int(up[6:])
            if index not in self.storage:
                return [], "+CMS ERROR: 321"
            head, body = self.entry(index)
            head = head.split(",", 1)[1]
            return ["+CMGR: " + head, body], "OK"
        if up.startswith("+CMGD="):
            index = int(up[6:].split(",")[0])
            self.storage.pop(index, None)
            return [], "OK"
        if up == "+CUSD=?":
            return (["+CUSD: (0-2)"], "OK") if s["ussd_supported"] else ([], "ERROR")
        if up == "+CUSD?":
            return ["+CUSD: 1"], "OK"
        if up.startswith("+CUSD="):
            return self.cusd(cmd[6:])
        if up in ("+CGDCONT=?",):
            return ['+CGDCONT: (1-10),"IP",,,(0),(0)', '+CGDCONT: (1-10),"IPV6",,,(0),(0)',
                    '+CGDCONT: (1-10),"IPV4V6",,,(0),(0)'], "OK"
        if up == "+CGDCONT?":
            return ['+CGDCONT: %d,"%s","%s","",0,0' % (cid, kind, apn)
                    for cid, (kind, apn) in sorted(self.contexts.items())], "OK"
        if up.startswith("+CGDCONT="):
            parts = [a.strip('"') for a in cmd[9:].split(",")]
            if len(parts) >= 2:
                self.contexts[int(parts[0])] = (parts[1], parts[2] if len(parts) > 2 else "")
            else:
                self.contexts.pop(int(parts[0]), None)
            return [], "OK"
        if up == "+CGACT?":
            return [], "OK"
        if up in ("+WS46=?",):
            return ["+WS46: (12,22,28,29,30,31)"], "OK"
        if up == "+WS46?":
            return ["+WS46: 30"], "OK"
        if up.startswith("D") or up.startswith("+CGDATA"):
            # No PPP here: the call never connects.
            return [], "NO CARRIER"
        return [], "ERROR"

    def creg_line(self, reg, query=False):
        stat = s_reg = self.s["registration"] if self.cfun == 1 and self.s["lock"] == "READY" else 0
        del s_reg
        if query:
            return "%s: 2,%d" % (reg, stat)
        return "%s: %d" % (reg, stat)

    def cpin(self, args):
        s = self.s
        codes = [a.strip('"') for a in args.split(",")]
        if s["lock"] == "SIM PIN":
            if codes[0] == s["pin"]:
                s["lock"] = "READY"
                s["pin_tries"] = 3
                self.after_unlock()
                return [], "OK"
            s["pin_tries"] -= 1
            if s["pin_tries"] <= 0:
                s["lock"] = "SIM PUK"
            return [], "+CME ERROR: 16"
        if s["lock"] == "SIM PUK":
            if codes[0] == s["puk"] and len(codes) > 1:
                s["lock"] = "READY"
                s["pin"] = codes[1]
                s["pin_tries"] = 3
                s["puk_tries"] = 10
                self.after_unlock()
                return [], "OK"
            s["puk_tries"] -= 1
            return [], "+CME ERROR: 16"
        if s["lock"] != "READY" and codes[0] == s["pin"]:
            s["lock"] = "READY"
            return [], "OK"
        return [], "+CME ERROR: 3" if s["lock"] == "READY" else "+CME ERROR: 16"

    def after_unlock(self):
        self.sim_ready_at = time.monotonic() + self.s["sim_ready_delay"]
        if self.registered():
            self.urc(self.creg_line("+CREG"))

    def csim(self, up):
        # AT+CSIM=10,"0020000100": VERIFY without data asks for the tries left (63Cx).
        m = re.search(r'"00(20|2C)00(01|81)00"', up)
        if not m:
            return [], "ERROR"
        if m.group(1) == "20":
            tries = self.s["pin_tries"] if m.group(2) == "01" else 3
        else:
            tries = self.s["puk_tries"] if m.group(2) == "01" else 10
        return ['+CSIM: 4,"63C%X"' % tries], "OK"

    def crsm(self, up):
        parts = up[6:].split(",")
        fileid = int(parts[1]) if len(parts) > 1 else 0
        if self.s["lock"] != "READY":
            return [], "+CME ERROR: 11"
        if fileid == 12258:  # EF_ICCID
            return ['+CRSM: 144,0,"%s"' % bcd_swapped(self.s["iccid"]).hex().upper()], "OK"
        if fileid == 28589:  # EF_AD: MNC length 2
            return ['+CRSM: 144,0,"00000002"'], "OK"
        if fileid == 28486:  # EF_SPN
            name = self.s["operator"]["name"].encode("latin-1")[:16]
            return ['+CRSM: 144,0,"00%s"' % (name + b"\xff" * (16 - len(name))).hex().upper()], \
                "OK"
        return ['+CRSM: 106,130,""'], "OK"

    def clck(self, args):
        parts = [a.strip('"') for a in args.split(",")]
        facility = parts[0].upper()
        mode = int(parts[1]) if len(parts) > 1 else 2
        if mode == 2:
            if facility == "SC":
                return ["+CLCK: %d" % (1 if self.s["pin_enabled"] else 0)], "OK"
            return ["+CLCK: 0"], "OK"
        if facility != "SC":
            return [], "+CME ERROR: 3"
        if len(parts) < 3 or parts[2] != self.s["pin"]:
            self.s["pin_tries"] -= 1
            return [], "+CME ERROR: 16"
        self.s["pin_enabled"] = mode == 1
        return [], "OK"

    def cpwd(self, args):
        parts = [a.strip('"') for a in args.split(",")]
        if parts[0].upper() != "SC" or len(parts) < 3 or parts[1] != self.s["pin"]:
            self.s["pin_tries"] -= 1
            return [], "+CME ERROR: 16"
        self.s["pin"] = parts[2]
        return [], "OK"

    def cops(self, args):
        parts = [a.strip('"') for a in args.split(",")]
        if parts[0] == "0":
            self.s["registration"] = 1
            self.s["operator"] = {"name": self.s["scan"][0]["long"], "code": self.s["scan"][0]["code"]}
            self.reregister()
            return [], "OK"
        code = parts[2] if len(parts) > 2 else ""
        for n in self.s["scan"]:
            if n["code"] == code and n["stat"] != 3:
                self.s["operator"] = {"name": n["long"], "code": n["code"]}
                self.s["registration"] = 1
                self.reregister()
                return [], "OK"
        return [], "+CME ERROR: 30"

    def reregister(self):
        # The modem leaves the network it was on and registers anew, and says so for each
        # domain: ModemManager reads the operator again only when the registration changes.
        due = time.monotonic() + 0.05
        for stat in (2, self.s["registration"]):
            for reg in ("+CREG", "+CGREG", "+CEREG"):
                self.scheduled.append((due, "%s: %d" % (reg, stat)))
            due += 0.3

    def cusd(self, args):
        parts = [a.strip('"') for a in args.split(",")]
        mode = int(parts[0]) if parts[0] else 0
        if mode == 2:
            self.ussd_menu = None
            return [], "OK"
        if len(parts) < 2:
            return [], "OK"
        text = self.dec(parts[1])
        if self.ussd_menu is not None:
            answer = self.ussd_menu.get(text)
        else:
            answer = self.s["ussd"].get(text)
        if answer is None:
            self.ussd_menu = None
            self.pending_urc = "+CUSD: 4"
            return [], "OK"
        menu = answer.get("menu")
        self.ussd_menu = menu
        self.pending_urc = '+CUSD: %d,"%s",72' % (1 if menu else 0,
                                                  answer["text"].encode("utf-16-be").hex().upper())
        return [], "OK"

    def control(self, request):
        if "deliver" in request:
            message = dict(request["deliver"])
            message.setdefault("stat", 0)
            # Parts come in apart; ModemManager drops a +CMTI while it still reads the one before.
            due = time.monotonic()
            for index in self.store(message):
                self.scheduled.append((due, '+CMTI: "ME",%d' % index))
                due += 1.0
        if "ussd" in request:
            answer = request["ussd"]
            self.ussd_menu = answer.get("menu")
            kind = 1 if self.ussd_menu else 0
            self.urc('+CUSD: %d,"%s",72' % (kind, answer["text"].encode("utf-16-be").hex().upper()))
        if "set" in request:
            self.s.update(request["set"])
            if self.registered():
                self.urc(self.creg_line("+CREG"))
        if "urc" in request:
            self.urc(request["urc"])


class Connection:
    def __init__(self, modem, sock):
        self.modem = modem
        self.sock = sock
        self.buffer = b""
        self.prompt = None  # the AT+CMGS command waiting for its message

    def feed(self, data):
        self.buffer += data
        while True:
            if self.prompt is not None:
                end = self.buffer.find(b"\x1a")
                if end < 0:
                    return
                body = self.buffer[:end].decode("latin-1").strip()
                self.buffer = self.buffer[end + 1:]
                self.modem.log.write("%s<%s>\n" % (self.prompt, body))
                self.modem.log.flush()
                self.prompt = None
                self.reply(*self.sent(body))
                continue
            end = self.buffer.find(b"\r")
            if end < 0:
                return
            line = self.buffer[:end].decode("latin-1").strip()
            self.buffer = self.buffer[end + 1:].lstrip(b"\n")
            if not line:
                continue
            self.modem.log.write(line + "\n")
            self.modem.log.flush()
            if line.upper().startswith("AT+CMGS=") or line.upper().startswith("AT+CMGW="):
                self.prompt = line
                self.sock.sendall(b"\r\n> ")
                continue
            self.handle(line)

    def sent(self, body):
        modem = self.modem
        if modem.cmgf == 0:
            number, text = parse_submit_pdu(body)
        else:
            number = modem.dec(self.prompt_number)
            text = modem.dec(body)
        modem.sent_messages.append({"to": number, "text": text})
        modem.log.write("sent %s\n" % json.dumps({"to": number, "text": text}))
        modem.log.flush()
        modem.ref += 1
        return [("+CMGS: %d" % (modem.ref % 256))], "OK"

    def handle(self, line):
        if not line.upper().startswith("AT"):
            self.reply([], "ERROR")
            return
        # Commands chained with ';' answer once, with the lines of all.
        rest = line[2:]
        pieces = [p for p in re.split(r";(?=\+|\^|&|[A-Z])", rest)] if rest else [""]
        lines = []
        result = "OK"
        when = 0
        for piece in pieces:
            if piece.upper().startswith("+CMGS="):
                self.prompt_number = piece[6:].strip('"')
            if re.match(r"(\+CRSM|\+CCID|\+ICCID|\^ICCID|\+CIMI)", piece.upper()):
                when = max(when, getattr(self.modem, "sim_ready_at", 0))
            more, result = self.modem.command(piece)
            lines += more
            if result != "OK":
                break
        self.reply(lines, result, when)

    def reply(self, lines, result, when=0):
        # Information lines share one frame, as a modem sends them: a header and its PDU are
        # on consecutive lines.
        text = "\r\n%s\r\n" % "\r\n".join(lines) if lines else ""
        text += "\r\n%s\r\n" % result
        data = text.encode("latin-1", "replace")
        if when > time.monotonic():
            self.modem.scheduled.append((when, lambda: self.sock.sendall(data)))
            return
        self.sock.sendall(data)
        pending = getattr(self.modem, "pending_urc", None)
        if pending:
            self.modem.pending_urc = None
            # The network's answer follows the OK.
            self.modem.scheduled.append((time.monotonic() + 0.05, pending))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--port", required=True, help="the abstract socket's name")
    parser.add_argument("--scenario", help="a JSON file")
    parser.add_argument("--log", required=True)
    parser.add_argument("--control", help="a unix socket path for the test")
    parser.add_argument("--ready", help="a file written once the socket listens")
    options = parser.parse_args()

    scenario = {}
    if options.scenario:
        with open(options.scenario) as f:
            scenario = json.load(f)
    log = open(options.log, "a", buffering=1)
    modem = Modem(scenario, log)
    modem.sent_messages = []

    server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    server.bind("\0" + options.port)
    server.listen(4)
    control = None
    if options.control:
        control = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        control.bind(options.control)
        control.listen(4)
    if options.ready:
        with open(options.ready, "w") as f:
            f.write("listening\n")

    connections = {}
    controls = {}
    while True:
        watched = [server] + list(connections) + list(controls) + ([control] if control else [])
        timeout = None
        if modem.scheduled:
            timeout = max(0, min(when for when, _ in modem.scheduled) - time.monotonic())
        readable, _, _ = select.select(watched, [], [], timeout)
        now = time.monotonic()
        for item in [item for item in modem.scheduled if item[0] <= now]:
            modem.scheduled.remove(item)
            if callable(item[1]):
                item[1]()
            else:
                modem.urc(item[1])
        for sock in readable:
            if sock is server:
                client, _ = server.accept()
                connections[client] = Connection(modem, client)
                modem.clients.append(client)
            elif sock is control:
                client, _ = control.accept()
                controls[client] = b""
            elif sock in controls:
                data = sock.recv(65536)
                if not data:
                    del controls[sock]
                    sock.close()
                    continue
                controls[sock] += data
                while b"\n" in controls[sock]:
                    line, controls[sock] = controls[sock].split(b"\n", 1)
                    modem.control(json.loads(line.decode("utf-8")))
                    sock.sendall(b"ok\n")
            else:
                data = sock.recv(65536)
                if not data:
                    modem.clients.remove(sock)
                    del connections[sock]
                    sock.close()
                    continue
                connections[sock].feed(data)


if __name__ == "__main__":
    sys.exit(main())
