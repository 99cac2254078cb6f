#!/usr/bin/env python3
"""A real SMTP server on loopback for the mail tests.

Runs aiosmtpd with STARTTLS (a throw-away certificate made here with
openssl), login required, optional refused recipients, and 8BITMIME offered
unless --no-8bitmime (then BODY=8BITMIME and 8-bit data are refused). Every accepted
message is written to the output folder as N.eml (the raw bytes) and N.json
(envelope plus the MIME tree as Python's own parser sees it). Every command
the server received is appended to commands.log, so a test can prove that
no login was sent. Prints "PORT <n>" once it listens; stops when stdin
closes.
"""
import argparse
import asyncio
import email
import email.policy
import json
import logging
import os
import subprocess
import sys
import warnings

from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword


def make_certificate(folder):
    cert = os.path.join(folder, "cert.pem")
    key = os.path.join(folder, "key.pem")
    subprocess.run(
        ["openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
         "-nodes", "-keyout", key, "-out", cert, "-days", "2", "-subj", "/CN=localhost",
         "-addext", "subjectAltName=DNS:localhost,IP:127.0.0.1,IP:::1"],
        check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return cert, key


def part_tree(part):
    node = {
        "type": part.get_content_type(),
        "charset": part.get_content_charset(),
        "cte": (part.get("Content-Transfer-Encoding") or "").lower(),
        "disposition": part.get_content_disposition(),
        "filename": part.get_filename(),
        "name": part.get_param("name"),
    }
    if part.is_multipart():
        node["children"] = [part_tree(p) for p in part.iter_parts()]
    else:
        payload = part.get_payload(decode=True) or b""
        node["hex"] = payload.hex()
    return node


class Handler:
    def __init__(self, folder, reject, eight_bit_mime=True):
        self.folder = folder
        self.reject = {r.lower() for r in reject}
        self.eight_bit_mime = eight_bit_mime
        self.count = 0

    async def handle_EHLO(self, server, session, envelope, hostname, responses):
        session.host_name = hostname
        if self.eight_bit_mime:
            return responses
        return [r for r in responses if r[4:].upper() != "8BITMIME"]

    async def handle_MAIL(self, server, session, envelope, address, mail_options):
        # A server without the extension knows no BODY=8BITMIME (RFC 6152).
        if not self.eight_bit_mime and "BODY=8BITMIME" in mail_options:
            return "555 5.5.4 BODY=8BITMIME not supported"
        envelope.mail_from = address
        envelope.mail_options.extend(mail_options)
        return "250 OK"

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address.lower() in self.reject:
            return "550 5.1.1 <%s>: Recipient address rejected" % address
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        raw = envelope.original_content
        if not self.eight_bit_mime and any(b >= 0x80 for b in raw):
            return "554 5.6.0 8-bit data on a 7-bit channel"
        self.count += 1
        base = os.path.join(self.folder, str(self.count))
        with open(base + ".eml.tmp", "wb") as f:
            f.write(raw)
        msg = email.message_from_bytes(raw, policy=email.policy.default)
        summary = {
            "mail_from": envelope.mail_from,
            "mail_options": envelope.mail_options,
            "rcpt_tos": envelope.rcpt_tos,
            "login": session.auth_data.login.decode() if isinstance(session.auth_data, LoginPassword) else None,
            "tls": session.ssl is not None,
            "headers": {k: str(v) for k, v in msg.items()},
            "tree": part_tree(msg),
        }
        with open(base + ".json.tmp", "w", encoding="utf-8") as f:
            json.dump(summary, f)
        # Renamed last, so a reader never sees half a message.
        os.replace(base + ".eml.tmp", base + ".eml")
        os.replace(base + ".json.tmp", base + ".json")
        return "250 Message accepted for delivery"


class RecordingSMTP(SMTP):
    log_path = None

    def _record(self, verb, arg):
        with open(self.log_path, "a", encoding="utf-8") as f:
            # Only the verb and the mechanism: never the credentials.
            arg = arg or ""
            f.write("%s %s\n" % (verb, arg.split(" ")[0] if verb == "AUTH" else arg))

    async def smtp_STARTTLS(self, arg):
        self._record("STARTTLS", arg)
        return await super().smtp_STARTTLS(arg)

    async def smtp_AUTH(self, arg):
        self._record("AUTH", arg)
        return await super().smtp_AUTH(arg)

    async def smtp_MAIL(self, arg):
        self._record("MAIL", arg)
        return await super().smtp_MAIL(arg)

    async def smtp_QUIT(self, arg):
        self._record("QUIT", arg)
        return await super().smtp_QUIT(arg)

    async def smtp_DATA(self, arg):
        self._record("DATA", arg)
        return await super().smtp_DATA(arg)


async def main():
    # Failed handshakes and refused logins are what the tests provoke; their
    # tracebacks would only bury the test output.
    logging.getLogger("mail.log").setLevel(logging.CRITICAL)
    warnings.simplefilter("ignore")
    ap = argparse.ArgumentParser()
    ap.add_argument("--dir", required=True)
    ap.add_argument("--user", default="tester")
    ap.add_argument("--password", default="geheim")
    ap.add_argument("--reject", action="append", default=[])
    ap.add_argument("--no-starttls", action="store_true")
    ap.add_argument("--no-8bitmime", action="store_true", help="offer no 8BITMIME and take no 8-bit data")
    args = ap.parse_args()

    os.makedirs(args.dir, exist_ok=True)
    RecordingSMTP.log_path = os.path.join(args.dir, "commands.log")
    open(RecordingSMTP.log_path, "w").close()
    handler = Handler(args.dir, args.reject, not args.no_8bitmime)

    def authenticator(server, session, envelope, mechanism, auth_data):
        ok = (isinstance(auth_data, LoginPassword) and auth_data.login.decode() == args.user
              and auth_data.password.decode() == args.password)
        return AuthResult(success=ok, handled=False, auth_data=auth_data if ok else None)

    tls = None
    if not args.no_starttls:
        import ssl
        cert, key = make_certificate(args.dir)
        tls = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        tls.load_cert_chain(cert, key)

    def factory():
        return RecordingSMTP(handler, hostname="localhost", tls_context=tls,
                             require_starttls=tls is not None, authenticator=authenticator,
                             auth_required=True, auth_require_tls=tls is not None, timeout=20)

    loop = asyncio.get_running_loop()
    server = await loop.create_server(factory, host="127.0.0.1", port=0)
    print("PORT %d" % server.sockets[0].getsockname()[1], flush=True)

    stdin_closed = loop.create_future()

    def watch_stdin():
        sys.stdin.buffer.read()
        loop.call_soon_threadsafe(stdin_closed.set_result, None)

    loop.run_in_executor(None, watch_stdin)
    await stdin_closed
    server.close()


if __name__ == "__main__":
    asyncio.run(main())
