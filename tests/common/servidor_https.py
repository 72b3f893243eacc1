#!/usr/bin/python3
"""The download server of the update tests: serves a folder over HTTPS on
127.0.0.1 at a free port, printed on the first line of its output.

  servidor_https.py PASTA CERTIFICADO CHAVE [--taxa KB_POR_SEGUNDO]

Under /parado/ it announces a file, sends its first bytes and then nothing
more (a server that stalls); under /erro/ it answers 500; --taxa slows
every download down."""
import argparse
import http.server
import os
import shutil
import ssl
import sys
import threading
import time


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("pasta")
    parser.add_argument("certificado")
    parser.add_argument("chave")
    parser.add_argument("--taxa", type=int, default=0)
    args = parser.parse_args()
    parado = threading.Event()

    class Handler(http.server.SimpleHTTPRequestHandler):
        def __init__(self, *a, **k):
            super().__init__(*a, directory=args.pasta, **k)

        def log_message(self, *a):
            pass

        def do_GET(self):
            if self.path.startswith("/erro/"):
                self.send_error(500)
                return
            if self.path.startswith("/parado/"):
                self.send_response(200)
                self.send_header("Content-Length", str(10 * 1024 * 1024))
                self.end_headers()
                self.wfile.write(b"x" * 1024)
                self.wfile.flush()
                parado.wait(600)
                return
            super().do_GET()

        def copyfile(self, source, outputfile):
            if not args.taxa:
                shutil.copyfileobj(source, outputfile, 1 << 20)
                return
            bloco = 16 * 1024
            while True:
                dados = source.read(bloco)
                if not dados:
                    break
                outputfile.write(dados)
                time.sleep(len(dados) / 1024 / args.taxa)

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(args.certificado, args.chave)
    server.socket = context.wrap_socket(server.socket, server_side=True)
    print(server.server_address[1], flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    sys.exit(main())
