// Checks transposed charts against an independent chord library (tonal, from
// npm): every chord of a chord line, transposed by the library by the
// interval between the two keys, must have the pitch of the root and of each
// bass note and the chord type of the chord at the same place in the
// transposed line; every other word of the line must stay as it was.
//
//   confere_acordes.cjs <charts folder> [<program> <cases table>]
//
// The folder holds hand-checked charts (<name>_<from>.txt and
// <name>_<from>.<to>.txt); the program writes the cases of the table
// transposed into every other key of their mode, one per line:
// <from> TAB <to> TAB <line> TAB <transposed>. Exits 77 (skipped) when the
// library is not installed.
'use strict';
const fs = require('fs');
const path = require('path');
const { execFileSync } = require('child_process');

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
  [/7\(b9\)$/, '7b9'], [/7\(#11\)$/, '7#11'], [/m7\(b5\)$/, 'm7b5'], [/\(9\)$/, 'add9'], [/[Δ∆]7?$/, 'maj7'],
];
const tags = [/^(.*?)(Tom: )/, /^(.*?)(Introducao: )/i];
const aberturas = /^[([{]*/;
const fechamentos = /[)\]},]*$/;

// The parts of a chord word: the chord before the first slash note and the
// notes after each slash ("C/E/G", "D/F#m"); null when it is not a chord.
function analisa(palavra) {
  const miolo = palavra.replace(aberturas, '');
  for (const corpo of [miolo, miolo.replace(fechamentos, '')]) {
    const [acorde, ...baixos] = corpo.split(/\/(?=[A-G])/);
    let nome = acorde;
    for (const [re, n] of formas) nome = nome.replace(re, n);
    const c = Chord.get(nome);
    const notas = baixos.map((b) => (b.match(/^[A-G][#b]?/) || [''])[0]);
    if (!c.empty && c.tonic && notas.every((n) => Note.chroma(n) !== undefined)) return { c, notas };
  }
  return null;
}

// The failures of one transposed line (empty when it is right).
function confereLinha(de, para, linha, transposta) {
  const semitons = (Note.chroma(para.replace('m', '')) - Note.chroma(de.replace('m', '')) + 12) % 12;
  const intervalo = Interval.fromSemitones(semitons);
  const falhas = [];
  let a = linha;
  let b = transposta;
  for (const t of tags) {
    const ma = a.match(t);
    const mb = b.match(t);
    if (!ma) continue;
    if (!mb || ma[1] !== mb[1]) falhas.push(`o texto antes de "${ma[2]}" mudou: "${b}"`);
    a = a.slice(ma[0].length);
    b = mb ? b.slice(mb[0].length) : b;
    break;
  }
  const ta = a.trim().split(/\s+/);
  const tb = b.trim().split(/\s+/);
  if (ta.length !== tb.length) falhas.push(`${ta.length} palavras viraram ${tb.length}: "${transposta}"`);
  let acordes = 0;
  ta.forEach((palavra, j) => {
    const obtida = tb[j] || '';
    const original = analisa(palavra);
    if (!original) {
      if (palavra !== obtida) falhas.push(`"${palavra}" não é acorde e virou "${obtida}"`);
      return;
    }
    acordes++;
    const novo = analisa(obtida);
    const raiz = (c) => Note.chroma(c.tonic);
    const esperada = (raiz(original.c) + semitons) % 12;
    const certo = novo && raiz(novo.c) === esperada && novo.c.type === original.c.type
      && novo.notas.length === original.notas.length
      && original.notas.every((n, k) => Note.chroma(Note.transpose(n, intervalo)) === Note.chroma(novo.notas[k]))
      && palavra.match(aberturas)[0] === obtida.match(aberturas)[0];
    if (!certo) {
      const simbolo = Chord.transpose(palavra.replace(aberturas, '').replace(fechamentos, ''), intervalo);
      falhas.push(`${palavra} de ${de} para ${para}: a biblioteca dá ${simbolo || '?'}, a cifra tem ${obtida}`);
    }
  });
  return { falhas, acordes };
}

let conferidos = 0;
let falhas = 0;
function registra(onde, resultado) {
  for (const f of resultado.falhas) console.log(`FALHA ${onde}: ${f}`);
  falhas += resultado.falhas.length;
  conferidos += resultado.acordes;
}

const [pasta, programa, casos] = process.argv.slice(2);
for (const nome of fs.readdirSync(pasta).filter((n) => /\..+\.txt$/.test(n)).sort()) {
  const [base, para] = nome.split('.');
  const de = base.split('_').pop();
  const origem = fs.readFileSync(path.join(pasta, `${base}.txt`), 'utf8').split('\n');
  const destino = fs.readFileSync(path.join(pasta, nome), 'utf8').split('\n');
  origem.forEach((linha, i) => {
    if (linha !== destino[i]) registra(`${nome}:${i + 1}`, confereLinha(de, para, linha, destino[i]));
  });
}
if (programa) {
  const saida = execFileSync(programa, [casos], { encoding: 'utf8' });
  for (const r of saida.split('\n').filter((l) => l)) {
    const [de, para, linha, transposta] = r.split('\t');
    const resultado = confereLinha(de, para, linha, transposta);
    if (resultado.acordes === 0) resultado.falhas.push(`nenhum acorde em "${linha}"`);
    registra(`"${linha}" de ${de} para ${para}`, resultado);
  }
}
console.log(`${conferidos} acordes conferidos, ${falhas} falhas`);
process.exit(falhas === 0 && conferidos > 0 ? 0 : 1);
