#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2001-2026 The Velnari developers
#
# orca-session.sh PROGRAM OUTDIR SCENARIO
#
# Runs a program under the real Orca screen reader on a private virtual display, drives it
# with the keyboard steps of SCENARIO (a bash file, sourced; it may call
#   k KEYS...      press keys (xdotool key) and log them,
#   mark TEXT      write "## TEXT" into the timeline,
#   shot NAME      take a screenshot when SHOTS=1,
# and xdotool/sleep directly), and leaves in OUTDIR:
#   orca.debug     Orca's debug log
#   speech.txt     what Orca spoke ("SPEECH OUTPUT" lines)
#   timeline.txt   the scenario's marks and keys interleaved with what Orca spoke
#   app.log        the program's standard error (keyEventError lines mean Orca fell behind)
#   orca_stacks.txt  Orca's Python thread stacks at the end (where it waits if it stalls)
# SHOTS=1 takes screenshots; NO_ORCA=1 runs without Orca.
#
# What makes Orca work without a sound card: a sound server as on a desktop (PulseAudio,
# here with a null sink) and speech-dispatcher, started in the foreground with a private
# configuration (espeak-ng, its default "pulse" audio output). Without pulseaudio it falls
# back to ALSA (AudioOutputMethod "alsa", the private HOME's .asoundrc sending the default
# device to the "null" plugin); there speech-dispatcher takes up to 95 ms to break off
# speech under way, which Orca 43 does inside its answer to a key, so keys that come while
# Orca speaks can miss Qt 6.4's 100 ms wait (keyEventError). Without a working audio sink
# Orca's speech-dispatcher client waits for ever, Orca stops handling events, and Qt
# reports keyEventError NoReply for every key.
# Also: a private HOME, XDG_RUNTIME_DIR and session bus (dbus-run-session); the AT-SPI bus
# launched first; openbox; gsettings toolkit-accessibility and screen-reader-enabled true;
# orca --replace -d braille; the program with QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1.
# Needs: orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng at-spi2-core dbus xvfb
# openbox xdotool libglib2.0-bin iproute2 (pulseaudio; imagemagick for SHOTS). Every process it starts is ended by
# its id. Whole run: the scenario's length plus about 15 s; it gives up after 105 s.

set -u
if [ "${1:-}" = "--inner" ]; then
    shift
    OUT=$1; PROG=$2; SCEN=$3
    LOG="$OUT/scenario.log"
    mark() { echo "$(date +%H:%M:%S.%N | cut -c1-15) ## $*" >>"$LOG"; }
    openbox >"$OUT/openbox.log" 2>&1 & OB=$!
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$OUT/atspi.log" 2>&1 & AB=$!
    PA=""
    if [ -n "$AUDIO_PULSE" ]; then
        pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
            -L "module-native-protocol-unix auth-anonymous=1" -L module-null-sink \
            >"$OUT/pulseaudio.log" 2>&1 & PA=$!
        for i in $(seq 50); do [ -S "$XDG_RUNTIME_DIR/pulse/native" ] && break; sleep 0.1; done
    fi
    mkdir -p "$XDG_RUNTIME_DIR/speech-dispatcher"
    speech-dispatcher -s -t 0 -C "$OUT/speechd" -L "$OUT/speechd-log" -c unix_socket \
        -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" >"$OUT/speechd.out" 2>&1 &
    SD=$!
    sleep 1.5
    gsettings set org.gnome.desktop.interface toolkit-accessibility true 2>>"$OUT/gsettings.log"
    gsettings set org.gnome.desktop.a11y.applications screen-reader-enabled true 2>>"$OUT/gsettings.log"
    # Orca itself (/usr/bin/orca), run through a two-line wrapper that lets SIGUSR1 dump
    # the Python stacks of all its threads (to see where it waits if it stalls).
    OR=""
    if [ -z "${NO_ORCA:-}" ]; then
        ORCA_FH_FILE="$OUT/orca_stacks.txt" python3 "$OUT/orca_fh.py" --replace -d braille \
            --debug-file="$OUT/orca.debug" -u "$OUT/prefs" >"$OUT/orca.out" 2>&1 &
        OR=$!
    fi
    for i in $(seq 150); do grep -aq "SPEECH OUTPUT: 'Screen reader on" "$OUT/orca.debug" 2>/dev/null && break; sleep 0.1; done
    sleep 1.5
    mark "start program"
    QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
        QT_MESSAGE_PATTERN='%{time hh:mm:ss.zzz} %{message}' "$PROG" >"$OUT/app.log" 2>&1 & AP=$!
    k() { mark "key $*"; xdotool key --delay 120 "$@"; }
    shot() { [ -n "${SHOTS:-}" ] && import -window root "$OUT/shot-$1.png" 2>/dev/null; mark "screenshot $1"; }
    [ -f "$SCEN" ] && . "$SCEN"     # the keyboard steps, with k/mark/shot
    mark "end"
    echo "pids: app $AP orca $OR speechd $SD pulseaudio ${PA:-none} openbox $OB bus-launcher $AB" >>"$LOG"
    [ -n "$OR" ] && kill -USR1 $OR 2>/dev/null; sleep 0.5
    kill $AP 2>/dev/null; sleep 0.5; kill -9 $AP 2>/dev/null
    if [ -n "$OR" ]; then
        kill $OR 2>/dev/null
        for i in $(seq 30); do kill -0 $OR 2>/dev/null || break; sleep 0.1; done
        kill -9 $OR 2>/dev/null
    fi
    kill $SD $PA $OB $AB 2>/dev/null; sleep 0.5; kill -9 $SD $PA $OB $AB 2>/dev/null
    wait 2>/dev/null
    exit 0
fi

command -v ss >/dev/null || { echo "orca-session.sh: needs ss (iproute2) to find a free display" >&2; exit 1; }
PROG=$(readlink -f "${1:?usage: orca-session.sh PROGRAM OUTDIR SCENARIO}")
OUT=${2:?usage: orca-session.sh PROGRAM OUTDIR SCENARIO}
SCEN=$(readlink -f "${3:?usage: orca-session.sh PROGRAM OUTDIR SCENARIO}")
SELF=$(readlink -f "$0")
mkdir -p "$OUT"; OUT=$(readlink -f "$OUT")
rm -rf "$OUT"/{home,run,prefs,speechd,speechd-log} "$OUT"/*.log "$OUT"/*.txt "$OUT"/*.out "$OUT"/orca.debug 2>/dev/null
mkdir -p "$OUT/home" "$OUT/run" "$OUT/prefs" "$OUT/speechd/modules" "$OUT/speechd-log"
chmod 700 "$OUT/run"
TAG="orca-session-$$-$RANDOM"
# One session at a time for a user: "orca --replace" ends every other Orca of the user,
# also one in another session, so a second session waits for the first to end.
exec 9>"${TMPDIR:-/tmp}/orca-session-$(id -u).lock"
flock -w 300 9 || { echo "orca-session.sh: another session still runs after 300 s" >&2; exit 1; }

# ALSA default -> null sink (no sound card in the sandbox)
cat >"$OUT/home/.asoundrc" <<'EOF'
pcm.!default { type null }
ctl.!default { type hw card 0 }
EOF
# speech-dispatcher: real espeak-ng synthesis, output to the sound server (or ALSA's null)
AUDIO_PULSE="" AUDIO=alsa
command -v pulseaudio >/dev/null && AUDIO_PULSE=1 AUDIO=pulse
cat >"$OUT/speechd/speechd.conf" <<EOF
LogLevel 3
AudioOutputMethod "$AUDIO"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
EOF
cp /etc/speech-dispatcher/modules/espeak-ng.conf "$OUT/speechd/modules/"
cat >"$OUT/orca_fh.py" <<'EOF'
# Starts /usr/bin/orca unchanged, except: SIGUSR1 dumps all thread stacks (faulthandler)
# and Orca's debug file is line-buffered (so it is complete even if Orca has to be killed).
import builtins, faulthandler, signal, sys, os, runpy
_fh = open(os.environ['ORCA_FH_FILE'], 'w')
faulthandler.register(signal.SIGUSR1, file=_fh, all_threads=True)
_dbg = [a.split('=', 1)[1] for a in sys.argv if a.startswith('--debug-file=')]
_open = builtins.open
def _line_buffered_open(file, mode='r', buffering=-1, *args, **kwargs):
    if _dbg and file == _dbg[0] and 'w' in mode:
        buffering = 1
    return _open(file, mode, buffering, *args, **kwargs)
builtins.open = _line_buffered_open
sys.argv = ['/usr/bin/orca'] + sys.argv[1:]
runpy.run_path('/usr/bin/orca', run_name='__main__')
EOF

# A display number nobody uses (no socket, no lock, no abstract socket), and check that
# our Xvfb owns both of its sockets (other X servers may run on this machine).
XV=""
for try in $(seq 20); do
    n=$((300 + RANDOM % 600))
    [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ] && continue
    grep -q "/tmp/.X11-unix/X$n\$" /proc/net/unix && continue
    Xvfb :$n -screen 0 1280x800x24 -nolisten tcp >"$OUT/xvfb.log" 2>&1 9>&- & XV=$!
    for i in $(seq 50); do [ -S /tmp/.X11-unix/X$n ] && break; sleep 0.1; done
    sleep 0.3
    if [ "$(ss -xlpn 2>/dev/null | grep -c "/tmp/.X11-unix/X$n .*pid=$XV,")" = 2 ] && ! grep -q "already running" "$OUT/xvfb.log"; then
        break
    fi
    kill $XV 2>/dev/null; wait $XV 2>/dev/null; XV=""
done
[ -n "$XV" ] || { echo "no free X display" >&2; exit 1; }
DISP=":$n"
echo "display $DISP (Xvfb pid $XV)" >"$OUT/scenario.log"

env -i PATH=/usr/local/bin:/usr/bin:/bin HOME="$OUT/home" XDG_RUNTIME_DIR="$OUT/run" \
    DISPLAY="$DISP" LANG=C.UTF-8 ORCA_SESSION_TAG="$TAG" SHOTS="${SHOTS:-}" NO_ORCA="${NO_ORCA:-}" \
    AUDIO_PULSE="$AUDIO_PULSE" \
    timeout -k 5 105 dbus-run-session -- bash "$SELF" --inner "$OUT" "$PROG" "$SCEN" >"$OUT/inner.log" 2>&1 9>&-

kill $XV 2>/dev/null; sleep 0.5; kill -9 $XV 2>/dev/null; wait $XV 2>/dev/null
# leftovers (dbus-activated dconf-service / at-spi2-registryd, or anything after a timeout)
for p in $(grep -lsz "ORCA_SESSION_TAG=$TAG" /proc/[0-9]*/environ 2>/dev/null | cut -d/ -f3); do
    [ "$p" = "$$" ] && continue
    echo "leftover ended: $p $(tr '\0' ' ' </proc/$p/cmdline 2>/dev/null)" >>"$OUT/scenario.log"
    kill -9 "$p" 2>/dev/null
done

# Orca's log continues a text of several lines on lines indented by 18 blanks; each
# speech line is kept whole here, its line breaks written as \n.
speech_lines() {
    awk '/SPEECH OUTPUT:/ { if (buf != "") print buf; buf = $0; next }
         buf != "" && /^                  / { sub(/^                  /, ""); buf = buf "\\n" $0; next }
         { if (buf != "") print buf; buf = "" }
         END { if (buf != "") print buf }' "$OUT/orca.debug" 2>/dev/null
}
speech_lines >"$OUT/speech.txt"
{ grep -a " ## " "$OUT/scenario.log"; speech_lines | sed 's/ - SPEECH OUTPUT: /    SPEAK: /'; } |
    sort -s -k1,1 >"$OUT/timeline.txt"
echo "keyEventError lines in app.log: $(grep -c keyEventError "$OUT/app.log" 2>/dev/null)" >>"$OUT/scenario.log"
echo "done: $OUT/orca.debug ($(wc -l <"$OUT/speech.txt") speech lines)"
