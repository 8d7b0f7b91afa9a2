"""An aiosmtpd handler for the online tests: reports each message on stdout as one JSON line with the
envelope's sender and recipients and the message's bytes as they arrived (base64), after an optional pause
given as its one argument in seconds."""
import asyncio
import base64
import json


class Sink:
    def __init__(self, delay=0.0):
        self.delay = delay

    @classmethod
    def from_cli(cls, parser, *args):
        return cls(float(args[0]) if args else 0.0)

    async def handle_DATA(self, server, session, envelope):
        if self.delay:
            await asyncio.sleep(self.delay)
        record = {
            "from": envelope.mail_from,
            "to": envelope.rcpt_tos,
            "data": base64.b64encode(envelope.original_content).decode("ascii"),
        }
        print(json.dumps(record), flush=True)
        return "250 Message accepted for delivery"
