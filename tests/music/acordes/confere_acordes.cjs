// Checks the hand-checked transposed charts of tests/music/cifras against an
// independent chord library (tonal, from npm): every chord of every chord line
// of a chart, transposed by the library by the interval between the two keys,
// must have the root, the bass and the chord type of the chord at the same
// place in the transposed chart. Exits 77 (skipped) when the library is not
// installed.
'use strict';
const fs = require('fs');
const path = require('path');

let tonal;
try {
  tonal = require('tonal');
} catch (e) {
  console.log('tonal não está instalado: verificação pulada');
  process.exit(77);
}
const { Chord, Note, Interval } = tonal;

// Brazilian chord forms in the names the library knows.
const formas = [
  [/7M$/, 'maj7'], [/m7\(9\)$/, 'm9'], [/7\(9\)$/, '9'], [/7\/9$/, '9'], [/m7\/11$/, 'm11'],
  [/7\(b9\)$/, '7b9'], [/7\(#11\)$/, '7#11'], [/m7\(b5\)$/, 'm7b5'], [/\(9\)$/, 'add9'],
];
function normaliza(acorde) {
  const [corpo, baixo] = acorde.split(/\/(?=[A-G])/);
  let n = corpo;
  for (const [re, nome] of formas) n = n.replace(re, nome);
  return baixo ? `${n}/${baixo}` : n;
}
const marcas = /^(\|+|\|:|:\||\/+|-+|%|\(?\d+x\)?|\(?x\d+\)?|\(|\)|\[|\])$/;
const tags = [/^\s*Tom: /, /^\s*Introducao: /i];

const pasta = process.argv[2];
let conferidos = 0;
let falhas = 0;
for (const nome of fs.readdirSync(pasta).filter((n) => /\..+\.txt$/.test(n)).sort()) {
  const [base, para] = nome.split('.');
  const de = base.split('_').pop();
  const origem = fs.readFileSync(path.join(pasta, `${base}.txt`), 'utf8').split('\n');
  const destino = fs.readFileSync(path.join(pasta, nome), 'utf8').split('\n');
  const semitons = (Note.chroma(para.replace('m', '')) - Note.chroma(de.replace('m', '')) + 12) % 12;
  const intervalo = Interval.fromSemitones(semitons);
  origem.forEach((linha, i) => {
    if (linha === destino[i]) return;
    let a = linha;
    let b = destino[i];
    for (const t of tags) {
      a = a.replace(t, '');
      b = b.replace(t, '');
    }
    const ta = a.trim().split(/\s+/);
    const tb = b.trim().split(/\s+/);
    ta.forEach((token, j) => {
      if (marcas.test(token)) return;
      const original = Chord.get(normaliza(token));
      const esperado = Chord.get(normaliza(Chord.transpose(normaliza(token), intervalo)));
      const obtido = Chord.get(normaliza(tb[j] || ''));
      const raiz = (c) => Note.chroma(c.tonic);
      const baixo = (c) => (c.bass ? Note.chroma(c.bass) : -1);
      if (original.empty || obtido.empty || raiz(esperado) !== raiz(obtido) || baixo(esperado) !== baixo(obtido)
          || esperado.type !== obtido.type) {
        console.log(`FALHA ${nome}:${i + 1}: ${token} de ${de} para ${para}: a biblioteca dá ` +
                    `${esperado.symbol || '?'}, a cifra tem ${tb[j]}`);
        falhas++;
      }
      conferidos++;
    });
  });
}
console.log(`${conferidos} acordes conferidos, ${falhas} falhas`);
process.exit(falhas === 0 && conferidos > 0 ? 0 : 1);
