#!/usr/bin/python3
"""Reads back what servidor_smtp.py stored, as a test checks it: one JSON
line per message, in arrival order, with the headers decoded by Python's
email package, the text, and each attachment's name and SHA-256."""
import email
import email.policy
import glob
import hashlib
import json
import os
import sys

for caminho in sorted(glob.glob(os.path.join(sys.argv[1], "*.eml"))):
    with open(caminho, "rb") as f:
        m = email.message_from_binary_file(f, policy=email.policy.default)
    with open(caminho[:-4] + ".json") as f:
        info = json.load(f)
    texto = m.get_body(preferencelist=("plain",))
    anexos = [{"nome": a.get_filename(), "sha256": hashlib.sha256(a.get_content()).hexdigest()}
              for a in m.iter_attachments()]
    info.update({
        "from": str(m["From"]), "to": str(m["To"]), "subject": str(m["Subject"]),
        "mailer": str(m["X-Mailer"]), "leitura": m["Disposition-Notification-To"] is not None,
        "corpo": texto.get_content() if texto is not None else None, "anexos": anexos,
    })
    print(json.dumps(info, ensure_ascii=False))
