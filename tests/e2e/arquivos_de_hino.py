# The files of a hymn for the scenarios: arquivos_de_hino.py FOLDER TITLE NAME...
# writes each NAME into FOLDER by its extension: .mid a MIDI piece of sixteen
# beats, .pdf a one-page score titled TITLE, .txt or .rtf eleven lines of lyrics.
import struct, sys

pasta, titulo, nomes = sys.argv[1], sys.argv[2], sys.argv[3:]


def vlq(n):
    b = [n & 0x7F]
    while n > 127:
        n >>= 7
        b.insert(0, 0x80 | (n & 0x7F))
    return bytes(b)


def midi():
    faixa = b'\x00\xFF\x51\x03\x07\xA1\x20\x00\xC0\x00'
    for nota in [60, 62, 64, 65, 67, 65, 64, 62] * 2:
        faixa += vlq(0) + bytes([0x90, nota, 100]) + vlq(480) + bytes([0x80, nota, 64])
    faixa += b'\x00\xFF\x2F\x00'
    return b'MThd' + struct.pack('>IHHH', 6, 0, 1, 480) + b'MTrk' + struct.pack('>I', len(faixa)) + faixa


def pdf():
    texto = b'BT /F1 28 Tf 72 760 Td (' + titulo.encode('latin-1') + b') Tj ET 72 700 m 540 700 l S'
    objetos = [b'<< /Type /Catalog /Pages 2 0 R >>', b'<< /Type /Pages /Kids [3 0 R] /Count 1 >>',
               b'<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents 4 0 R /Resources << /Font << /F1 5 0 R >> >> >>',
               b'<< /Length %d >>\nstream\n' % len(texto) + texto + b'\nendstream',
               b'<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>']
    saida = b'%PDF-1.4\n'
    posicoes = []
    for i, o in enumerate(objetos, 1):
        posicoes.append(len(saida))
        saida += b'%d 0 obj\n' % i + o + b'\nendobj\n'
    xref = len(saida)
    saida += b'xref\n0 %d\n0000000000 65535 f \n' % (len(objetos) + 1)
    saida += b''.join(b'%010d 00000 n \n' % p for p in posicoes)
    saida += b'trailer\n<< /Size %d /Root 1 0 R >>\nstartxref\n%d\n%%%%EOF\n' % (len(objetos) + 1, xref)
    return saida


VERSOS = ['Castelo forte é nosso Deus,', 'Espada e bom escudo;', 'Com seu poder defende os seus',
          'Em todo o transe agudo.', 'Com fúria pertinaz', 'Persegue Satanás,', 'Com ânimo cruel;',
          'Astuto e mui rebel,', 'Igual não há na terra.', 'A nossa força nada faz,', 'Estamos, sim, perdidos;']


def rtf():
    def escapa(linha):
        return ''.join(c if ord(c) < 128 else "\\'%02x" % ord(c) for c in linha)
    return ('{\\rtf1\\ansi\\ansicpg1252 ' + '\\par\n'.join(escapa(v) for v in VERSOS) + '}').encode('ascii')


for nome in nomes:
    extensao = nome.rsplit('.', 1)[-1].lower()
    conteudo = {'mid': midi, 'pdf': pdf, 'rtf': rtf}.get(extensao, lambda: '\n'.join(VERSOS).encode('utf-8'))()
    with open(pasta + '/' + nome, 'wb') as f:
        f.write(conteudo)
