#!/usr/bin/env bash
# A user starts Upfetcher while the download server (a local HTTPS server)
# offers a newer version: accepts the update, watches its progress, and the
# setup program of the package (signed by the release key) runs and shows
# Launchpick, whose third choice starts the main program. Then a package
# signed by another key is refused: nothing of it runs.
source "$(dirname "$0")/drive.sh"
e2e_begin atualizacao
e2e_copy_folder "$E2E_BASE"
ATUALIZADOR='^QUORVELLE 3.0 - Gerenciador de Atualizações$'
INSTALACAO='^QUORVELLE 3.0 - Instalação$'

# The release key, the server's certificate and the server, slowed down so
# that the download can be watched.
site=$E2E_DIR/site/downloads
mkdir -p "$site" "$E2E_DIR/pacote"
minisign -G -W -p "$E2E_DIR/chave.pub" -s "$E2E_DIR/chave.key" >/dev/null || e2e_fail "minisign -G"
minisign -G -W -p "$E2E_DIR/outra.pub" -s "$E2E_DIR/outra.key" >/dev/null || e2e_fail "minisign -G"
openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 \
  -keyout "$E2E_DIR/servidor.key" -out "$E2E_DIR/servidor.pem" >/dev/null 2>&1 || e2e_fail "openssl req"
/usr/bin/python3 "$QUORVELLE_SOURCE_DIR/tests/common/servidor_https.py" "$E2E_DIR/site" \
  "$E2E_DIR/servidor.pem" "$E2E_DIR/servidor.key" --taxa 1000 >"$E2E_DIR/porta" 2>"$E2E_DIR/servidor.log" &
E2E_PIDS="$E2E_PIDS $!"
for _ in $(seq 100); do [[ -s $E2E_DIR/porta ]] && break; sleep 0.1; done
porta=$(head -n 1 "$E2E_DIR/porta")
[[ -n $porta ]] || e2e_fail "o servidor HTTPS não abriu"

# The package: the setup program leaves a mark and shows Launchpick, as the
# real one does at its end; 8 MB of data besides, to be watched coming in.
cat >"$E2E_DIR/pacote/SetupQUORVELLE3" <<'SETUP'
#!/bin/sh
echo instalado >>"$PWD/instalado.txt"
"$PWD/Launchpick" >/dev/null 2>&1 &
SETUP
head -c $((8 * 1024 * 1024)) /dev/urandom >"$E2E_DIR/pacote/dados.bin"
publica() {
  echo "$1" >"$site/SetupQUORVELLE3.ini"
  rm -f "$site/SetupQUORVELLE3.zip"*
  (cd "$E2E_DIR/pacote" && zip -q -0 "$site/SetupQUORVELLE3.zip" SetupQUORVELLE3 dados.bin) || e2e_fail "zip"
  minisign -S -s "$E2E_DIR/$2.key" -m "$site/SetupQUORVELLE3.zip" >/dev/null || e2e_fail "minisign -S"
}
publica 3.13.03 chave
# The settings of the updates, in the section the file already has.
ini=$E2E_FOLDER/Quorvelle.ini
grep -q '^\[Atualizacoes\]' "$ini" || printf '[Atualizacoes]\n' >>"$ini"
chave=$(sed -n 2p "$E2E_DIR/chave.pub")
sed -i "/^\[Atualizacoes\]/a Servidor=https://127.0.0.1:$porta\nCertificadosCA=$E2E_DIR/servidor.pem\nChavePublica=$chave" "$ini"
versao() { sed -n 's/^UltimaVersao=//p' "$1" | tr -d '\r'; }
e2e_expect "a versão instalada antes da atualização" "$(versao "$ini")" 3.13.02

# Upfetcher: the question, the three steps, the download, the installation.
e2e_start Upfetcher
w=$(e2e_wait_window '^Confirmação$')
e2e_shot 1-nova-versao "$w" >/dev/null
e2e_key alt+s
e2e_wait_gone "$w"
w=$(e2e_wait_window "$ATUALIZADOR")
e2e_shot 2-tres-passos "$w" >/dev/null
e2e_key Return
e2e_wait_gone "$w"
janela=$(e2e_wait_window '^QUORVELLE 3.0 - Gerenciador de Atualizações do Sistema$')
sleep 1.5
e2e_shot 3-download "$janela" >/dev/null
w=$(e2e_wait_window '^Informação$' 30)
e2e_shot 4-download-concluido "$w" >/dev/null
e2e_key Return
e2e_wait_gone "$w"

# The setup program ran and showed Launchpick; Upfetcher wrote the new version.
e2e_adopt Launchpick
escolha=$(e2e_wait_window "$INSTALACAO")
[[ -f $E2E_FOLDER/instalado.txt ]] || e2e_fail "o programa de instalação não foi executado"
e2e_expect "a nova versão foi gravada nas configurações locais" "$(versao "$ini")" 3.13.03
e2e_expect "e nas configurações compartilhadas" "$(versao "$E2E_FOLDER/QuorvelleRemoto.ini")" 3.13.03
e2e_key alt+o
e2e_shot 5-opcoes-de-instalacao "$escolha" >/dev/null
e2e_key alt+c
w=$(e2e_wait_window '^Confirmação$')
e2e_shot 6-executar-agora "$w" >/dev/null
e2e_key alt+s

# The main program starts.
e2e_adopt quorvelle
main=$(e2e_login master "$E2E_SENHA")
e2e_shot 7-programa-atualizado "$main" >/dev/null
e2e_quit "$main"

# A package signed by another key: refused, nothing of it runs.
publica 3.13.04 outra
rm -f "$E2E_FOLDER/instalado.txt"
e2e_start Upfetcher
w=$(e2e_wait_window '^Confirmação$')
e2e_key alt+s
e2e_wait_gone "$w"
w=$(e2e_wait_window "$ATUALIZADOR")
e2e_key Return
e2e_wait_gone "$w"
w=$(e2e_wait_window '^Informação$' 30)
e2e_key Return
e2e_wait_gone "$w"
w=$(e2e_wait_window "$ATUALIZADOR")
e2e_shot 8-assinatura-recusada "$w" >/dev/null
e2e_key Return
e2e_wait_exit 20
e2e_expect "o Upfetcher termina depois da recusa" "$E2E_RC" 0
[[ -f $E2E_FOLDER/instalado.txt ]] && e2e_fail "o programa de instalação de outra chave foi executado"
e2e_log "ok: nada do pacote assinado por outra chave foi executado"
e2e_expect "a versão continua a mesma" "$(versao "$ini")" 3.13.02
e2e_log "cenário concluído"
