#!/usr/bin/python3
"""A local SMTP server for the mail tests, on 127.0.0.1 and a free port.

    servidor_smtp.py PASTA [--tls CERT KEY] [--auth USUARIO SENHA] [--recusa ENDERECO]... [--mudo]

Each message received is written to PASTA as NNNN.eml, with NNNN.json beside
it (arrival time, sender, recipients, whether the session was under TLS and
the login used). STARTTLS is offered with --tls; AUTH with --auth (only
after STARTTLS unless the connection is plain and --auth-sem-tls is given).
--recusa refuses a recipient with 550. It stops when stdin closes, or when
killed with --ate-ser-terminado. --mudo accepts connections and never
answers (a stalled server). The port is printed on the first line of stdout.
"""
import argparse
import asyncio
import json
import os
import socket
import ssl
import sys
import threading
import time

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword


def porta_livre():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Guarda:
    def __init__(self, pasta, recusados):
        self.pasta = pasta
        self.recusados = {r.lower() for r in recusados}
        self.numero = 0
        self.trava = threading.Lock()

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address.lower() in self.recusados:
            return "550 5.1.1 Caixa postal inexistente: " + address
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        with self.trava:
            self.numero += 1
            nome = os.path.join(self.pasta, "%04d" % self.numero)
        with open(nome + ".eml", "wb") as f:
            f.write(envelope.original_content)
        info = {
            "hora": time.time(),
            "de": envelope.mail_from,
            "para": envelope.rcpt_tos,
            "tls": session.ssl is not None,
            "login": login(getattr(session, "auth_data", None)),
        }
        with open(nome + ".json", "w") as f:
            json.dump(info, f)
        return "250 Mensagem aceita"


def login(dados):
    if isinstance(dados, LoginPassword):
        return dados.login.decode()
    return dados.decode() if isinstance(dados, bytes) else dados


def autenticador(usuario, senha):
    def confere(server, session, envelope, mechanism, auth_data):
        if isinstance(auth_data, LoginPassword) and auth_data.login.decode() == usuario \
                and auth_data.password.decode() == senha:
            return AuthResult(success=True, auth_data=auth_data)
        return AuthResult(success=False, handled=False)
    return confere


def mudo(porta):
    s = socket.socket()
    s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    s.bind(("127.0.0.1", porta))
    s.listen(8)
    print(porta, flush=True)
    conexoes = []
    while True:
        c, _ = s.accept()
        conexoes.append(c)


def main():
    p = argparse.ArgumentParser()
    p.add_argument("pasta")
    p.add_argument("--tls", nargs=2)
    p.add_argument("--auth", nargs=2)
    p.add_argument("--auth-sem-tls", action="store_true")
    p.add_argument("--recusa", action="append", default=[])
    p.add_argument("--mudo", action="store_true")
    p.add_argument("--ate-ser-terminado", action="store_true",
                   help="run until killed instead of until stdin closes")
    a = p.parse_args()
    porta = porta_livre()
    if a.mudo:
        mudo(porta)
        return
    contexto = None
    if a.tls:
        contexto = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        contexto.load_cert_chain(a.tls[0], a.tls[1])
    opcoes = {}
    if a.auth:
        opcoes["authenticator"] = autenticador(a.auth[0], a.auth[1])
        opcoes["auth_require_tls"] = not a.auth_sem_tls
    controle = Controller(Guarda(a.pasta, a.recusa), hostname="127.0.0.1", port=porta,
                          tls_context=contexto, require_starttls=False, **opcoes)
    controle.start()
    print(porta, flush=True)
    try:
        if a.ate_ser_terminado:
            threading.Event().wait()
        else:
            sys.stdin.read()
    finally:
        controle.stop()


if __name__ == "__main__":
    main()
