#!/bin/sh
# Regenerates the program's media under resources/media/ from the painter in this folder:
#   tools/make-media.sh <build-dir>
# The painter (vardelo-media, built with the program) draws the frames; ffmpeg encodes them.
set -eu

cd "$(dirname "$0")/.."
BUILD_DIR=${1:?usage: tools/make-media.sh <build-dir>}
PAINTER="$BUILD_DIR/tools/vardelo-media"
OUT=resources/media
TEST_DATA=tests/ui/data

[ -x "$PAINTER" ] || { echo "make-media: $PAINTER is missing; build first" >&2; exit 1; }
command -v ffmpeg >/dev/null || { echo "make-media: ffmpeg is missing" >&2; exit 1; }

export QT_QPA_PLATFORM=offscreen
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$OUT/icons" "$TEST_DATA"
FF="ffmpeg -hide_banner -loglevel error -y"

# Logo: a 3-second loop of 512 x 512 at 15 frames per second, one shared palette.
LOGO_FPS=15
"$PAINTER" logo "$WORK/logo" $((LOGO_FPS * 3))
$FF -framerate $LOGO_FPS -i "$WORK/logo/frame-%03d.png" \
    -vf "palettegen=max_colors=128:stats_mode=full" "$WORK/palette.png"
$FF -framerate $LOGO_FPS -i "$WORK/logo/frame-%03d.png" -i "$WORK/palette.png" \
    -lavfi "paletteuse=dither=sierra2_4a" -loop 0 "$OUT/qinglan-logo.gif"

# Program icon in six sizes, its .ico, and the page icon.
"$PAINTER" icons "$OUT/icons"

# The drop-down's arrow, which the style sheet names.
"$PAINTER" arrows resources/style/images

# Welcome video: 15 seconds of the title card, 720 x 1280 H.264 (tagged BT.709 so that players
# convert its colours back the way they went in), with a soft AAC sound bed:
# a slowly breathing A-major chord and a chime for each number ball that appears.
# One reference frame and no B-frames: a decoder working on many frames at once holds each of
# them with its references, and on a machine of many cores the decoded pictures of nine
# references and B-frames took 100 MB while the video played.
W=720 H=1280 FPS=30 SECONDS=15
PAD="0.05*sin(2*PI*220*t)*(0.6+0.4*sin(2*PI*0.25*t))"
PAD="$PAD+0.04*sin(2*PI*277.18*t)*(0.6+0.4*sin(2*PI*0.2*t+1))"
PAD="$PAD+0.035*sin(2*PI*329.63*t)*(0.6+0.4*sin(2*PI*0.3*t+2))"
PAD="$PAD+0.02*sin(2*PI*110*t)"
i=0
for f in 659.25 783.99 880 987.77 1174.66 1318.51 1567.98; do
    start=$(awk "BEGIN{print 4.0 + $i * 0.35}")
    PAD="$PAD+0.045*sin(2*PI*$f*t)*exp(-4*(t-$start))*gte(t,$start)"
    i=$((i + 1))
done
"$PAINTER" video $W $H $FPS $SECONDS |
    $FF -f rawvideo -pix_fmt bgra -s ${W}x$H -r $FPS -i - \
        -f lavfi -i "aevalsrc='$PAD':s=44100:d=$SECONDS" \
        -filter:a "lowpass=f=2400,afade=t=in:d=1.5,afade=t=out:st=$((SECONDS - 3)):d=3,pan=stereo|c0=c0|c1=c0" \
        -vf "scale=out_color_matrix=bt709:out_range=tv,format=yuv420p" \
        -colorspace bt709 -color_primaries bt709 -color_trc bt709 -color_range tv \
        -c:v libx264 -preset veryslow -crf 20 -profile:v high -level 4.0 \
        -refs 1 -bf 0 -g 60 -c:a aac -b:a 96k -movflags +faststart -shortest "$OUT/qinglan-welcome.mp4"

# Its poster: the finished title card, shown until the video's first frame, and in its place
# where no frame can be decoded.
$FF -ss 10 -i "$OUT/qinglan-welcome.mp4" -frames:v 1 -vf "scale=in_color_matrix=bt709:in_range=tv" \
    -q:v 3 "$OUT/qinglan-welcome-poster.jpg"

# A one-second cut of the video, small, for the tests of the welcome dialog's playback.
$FF -t 1 -i "$OUT/qinglan-welcome.mp4" -vf scale=90:160 -c:v libx264 -crf 30 -pix_fmt yuv420p \
    -colorspace bt709 -color_primaries bt709 -color_trc bt709 -color_range tv \
    -c:a aac -b:a 32k "$TEST_DATA/short-clip.mp4"

ls -l "$OUT" "$OUT/icons" "$TEST_DATA"
