#!/usr/bin/env bash
# A course published as a static site, served by a real nginx on 127.0.0.1, and the engine
# pointed at it with TAVOLIN_SERVER: the first start takes the file (200), the next is told it
# has not changed (304), and after a republish of another course it takes the new one (200).
#   publish.sh TAVOLIN_COURSE TAVOLIN_ENGINE FIRST_COURSE SECOND_COURSE
set -euo pipefail
course_tool=$1 engine=$2 first=$3 second=$4
work=$(mktemp -d)
nginx_pid=
cleanup() {
  [[ -n $nginx_pid ]] && kill "$nginx_pid" 2>/dev/null && wait "$nginx_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$work/temp"
configure() {
  cat >"$work/nginx.conf" <<CONF
daemon off;
master_process off;
pid $work/nginx.pid;
error_log $work/error.log;
events { worker_connections 16; }
http {
  log_format statuses '\$status';
  access_log $work/access.log statuses;
  client_body_temp_path $work/temp/body;
  proxy_temp_path $work/temp/proxy;
  fastcgi_temp_path $work/temp/fastcgi;
  uwsgi_temp_path $work/temp/uwsgi;
  scgi_temp_path $work/temp/scgi;
  server { listen 127.0.0.1:$port; root $work/site; }
}
CONF
}

# The questions a publish reports it built.
publish() { "$course_tool" publish "$1" "$work/site" | sed -n 's/^Built .*: \([0-9]*\) questions .*/\1/p'; }

first_count=$(publish "$first")
# nginx takes no port 0, so a few random ports are tried until one is free.
for _ in 1 2 3 4 5; do
  port=$((20000 + RANDOM % 40000))
  configure
  /usr/sbin/nginx -c "$work/nginx.conf" -p "$work" &
  nginx_pid=$!
  for _ in $(seq 50); do
    (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && break 2
    kill -0 "$nginx_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill "$nginx_pid" 2>/dev/null || true
  wait "$nginx_pid" 2>/dev/null || true
  nginx_pid=
done
[[ -n $nginx_pid ]] || { echo "FAIL: nginx did not start"; cat "$work/error.log"; exit 1; }

# The engine on the state kept in one folder, as the app would be on one account.
start() {
  env -u TAVOLIN_BANK TAVOLIN_SUPPORT="$work/support" TAVOLIN_SERVER="http://127.0.0.1:$port/" \
    TAVOLIN_STEPS="pause:3000,count,quit" timeout 60 "$engine" | grep '^questions: '
}

taken=$(start)
again=$(start)
second_count=$(publish "$second")
changed=$(start)
statuses=$(tr '\n' ' ' <"$work/access.log")
echo "served: $statuses; the engine saw: $taken / $again / $changed"

[[ $statuses == "200 304 200 " ]] || { echo "FAIL: the site answered $statuses"; exit 1; }
[[ $taken == "questions: $first_count" && $again == "questions: $first_count" ]] || { echo "FAIL: the first file was not taken"; exit 1; }
[[ $changed == "questions: $second_count" && $second_count != "$first_count" ]] || { echo "FAIL: the changed file was not taken"; exit 1; }
